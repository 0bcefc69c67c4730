#pragma once
// The body of the slip summary page (HTML).
class FamilyTaxData;
class IndividualTaxData;
class QTextStream;

// The page body of this person; 0.
int writeSlipSummary(IndividualTaxData &person, QTextStream &stream);
// The page body of the person shown; nothing when absent.
void writeSlipSummary(FamilyTaxData &family, QTextStream &stream);
