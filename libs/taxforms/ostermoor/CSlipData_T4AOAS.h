#pragma once
// Slip: T4A(OAS) - Statement of old age security.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class CSlipData_T4AOAS : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4A(OAS) - Statement of old age security")
public:
    static constexpr int kSlipCode = kTypeCodeOf<CSlipData_T4AOAS>;
    explicit CSlipData_T4AOAS(QObject *parent = nullptr);

    CFloatField B18{this, "B18", "18", "Taxable pension paid", 0, FF_INPUT};
    CFloatField B19{this, "B19", "19", "Gross pension paid", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Overpayment recovered", 0, FF_INPUT};
    CFloatField B21{this, "B21", "21", "Net supplements paid", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Income tax deducted", 0, FF_INPUT};
    CFloatField B23{this, "B23", "23", "Quebec income tax deducted", 0, FF_INPUT};

    int calculate() override;
};
