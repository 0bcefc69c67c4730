#pragma once
// Slip: Manitoba shelter assistance.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_MBShelterAssist : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Manitoba shelter assistance")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_MBShelterAssist>;
    explicit TaxData_Slip_MBShelterAssist(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Payer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CFloatField benefitAmount{this, "benefitAmount", nullptr, "Benefit amount", 0, FF_INPUT};

    int calculate() override;
};
