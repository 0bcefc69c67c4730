#pragma once
// The new-return wizard as the new-return command runs it.
class QWidget;
class DataNewReturnBasic;

// Sets both birth dates of data to 1980-01-01, runs the wizard "Create a new
// tax return" (taxpayer, spouse and forms pages, ids 0 to 2) modally over
// parent through bwExec, and gives true when the user pressed Finish; data
// then holds the answers for FamilyTaxData::createFromNewReturnWizard.
// False when the wizard was cancelled (data is then of no use).
bool runNewReturnWizard(QWidget *parent, DataNewReturnBasic &data);
