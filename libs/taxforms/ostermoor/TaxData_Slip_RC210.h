#pragma once
// Slip: RC210 - Working income tax benefit advance payments statement.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_RC210 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "RC210 - Advanced Canada workers benefit (ACWB) statement")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_RC210>;
    explicit TaxData_Slip_RC210(QObject *parent = nullptr);

    CFloatField B10{this, "B10", "10", "Basic advanced Canada workers benefit (ACWB) payments", 0, FF_INPUT};
    CFloatField B11{this, "B11",   "11", "Disability supplement advanced Canada workers benefit (ACWB) payments",
                    0,    FF_INPUT};

    int calculate() override;
};
