#include "TaxData_Slip_T4.h"
#include "FormMath.h"

TaxData_Slip_T4::TaxData_Slip_T4(QObject *parent) : CTaxData_Form(KIND_SLIP, kSlipCode, parent) {}

// Box 71 or an other-information code of the exempt kind (71, 72, 73 with an
// amount) marks Indian Act exempt income.
bool TaxData_Slip_T4::containIndianItem() const
{
    if (entered(B71))
        return true;
    const auto exemptCode = [](const CString &code) { return code == "71" || code == "72" || code == "73"; };
    return (exemptCode(otherCode1.get()) && entered(otherAmount1))
           || (exemptCode(otherCode2.get()) && entered(otherAmount2));
}

int TaxData_Slip_T4::calculate()
{
    return 0;
}

int TaxData_Slip_T4::validate(int, QList<CString> &messages)
{
    if (!payerName.IsEmptyIfRemoveBlank())
        return 0;
    messages.append(CString("Employer's name is missing in T4 slip."));
    return 1;
}
