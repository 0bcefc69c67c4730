#pragma once
// Slip: PRPP - Pooled registered pension plan contributions.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_PRPP : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "PRPP - Pooled registered pension plan contributions")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_PRPP>;
    explicit TaxData_Slip_PRPP(QObject *parent = nullptr);

    CStringField contractNumber{this, "contractNumber", nullptr, "Contract number", 0, FF_INSTANCE | FF_KEEP_CF};
    CStringField versionDescription{this, "versionDescription", nullptr, "Slip version", 0, FF_INPUT};
    CStringField payerName{this, "payerName", nullptr, "Administrator name", 0, FF_INSTANCE | FF_KEEP_CF};
    CFloatField employeeCurrentYear{
        this, "employeeCurrentYear", nullptr, "Employee contributions for the current year", 0, FF_INPUT};
    CFloatField employeePriorYear{this,    "employeePriorYear", nullptr, "Employee contributions for the prior year", 0,
                                  FF_INPUT};
    CFloatField employerContributions{this, "employerContributions", nullptr, "Employer contributions", 0, FF_INPUT};
    CFloatField employeeExemptCurrentYear{this,    "employeeExemptCurrentYear",
                                          nullptr, "Employee contributions from exempt income, current year",
                                          0,       FF_INPUT};
    CFloatField employeeExemptPriorYear{
        this, "employeeExemptPriorYear", nullptr, "Employee contributions from exempt income, prior year", 0, FF_INPUT};

    int calculate() override;
};
