#pragma once
// The T1 return document of the NETFILE and EFILE transmissions.  Mode 1 is
// EFILE, 2 NETFILE.  Without a T1 nothing is written.
#include <QString>

#include "CString.h"

class FamilyTaxData;
class IndividualTaxData;

// The whole document: header, the deceased and bankruptcy parts (EFILE
// only), the body of form amounts and financial-data records, the closing.
void buildReturnXml(IndividualTaxData &person, QString &xml, unsigned char mode);
// The same for the family's current person; nothing without one.
void buildReturnXml(FamilyTaxData &family, QString &xml, unsigned char mode);

// The document's parts, each appended to out.
void writeReturnHeader(IndividualTaxData &person, QString &out, unsigned char mode);
void writeDeceasedPart(IndividualTaxData &person, QString &out);
void writeBankruptcyPart(IndividualTaxData &person, QString &out);
void writeReturnClosing(QString &out, unsigned char mode);
void writeSpouseBlock(IndividualTaxData &person, CString &out);
void writeMailingAddressBlock(IndividualTaxData &person, QString &out);
