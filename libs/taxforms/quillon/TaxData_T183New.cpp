#include "TaxData_T183New.h"
#include "FormMath.h"

TaxData_T183New::TaxData_T183New(QObject *parent) : TaxData_EFileAgreement(kFormCode, parent) {}

// The document control number is made from the SIN once it is complete.
void TaxData_T183New::Calculate01()
{
    dcn = sin.get().length() == 9 ? CString("T183") + sin.get() : CString();
}

void TaxData_T183New::getDCN(CString &out) const
{
    out = dcn.get();
}

bool TaxData_T183New::hasSignDate() const
{
    return !signDateTime.isNull();
}

int TaxData_T183New::calculateForm()
{
    Calculate01();
    return 0;
}
