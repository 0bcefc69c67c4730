#include "TaxData_T183New.h"
#include "FormMath.h"

TaxData_T183New::TaxData_T183New(QObject *parent) : TaxData_EFileAgreement(kFormCode, parent) {}

// The preparer's control number of the return, made from the moment the
// taxpayer signed: the number travels into the filing reports, which must
// never carry the SIN, so it is not made from it.
void TaxData_T183New::Calculate01()
{
    dcn = signDateTime.isNull() ? CString()
                                : CString("T183") + signDateTime.get().toString(QStringLiteral("yyMMddHHmmss"));
}

void TaxData_T183New::getDCN(CString &out) const
{
    out = dcn.get();
    // A number stored by an earlier version held the SIN; it is not handed on.
    const CString s = sin.get();
    if (s.length() == 9 && out.contains(s))
        out = CString();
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
