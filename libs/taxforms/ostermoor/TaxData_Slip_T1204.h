#pragma once
// Slip: T1204 - Government service contract payments.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T1204 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T1204 - Government service contract payments")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T1204>;
    explicit TaxData_Slip_T1204(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Payer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CFloatField B82{this, "B82", "82", "Service fees - amounts paid or credited only for services", 0, FF_INPUT};
    CFloatField B84{this, "B84",   "84", "Mixed services and goods - amounts paid or credited for services and goods",
                    0,    FF_INPUT};

    int calculate() override;
};
