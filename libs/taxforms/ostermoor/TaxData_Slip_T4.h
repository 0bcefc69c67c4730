#pragma once
// Slip: T4 - Statement of remuneration paid.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4 - Statement of remuneration paid")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4>;
    explicit TaxData_Slip_T4(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Employer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CIntField province{this, "province", nullptr, "Province of employment", 0, FF_INPUT};
    CIntField cppQppExempt{this, "cppQppExempt", nullptr, "CPP/QPP exempt", 0, FF_INPUT};
    CIntField eiExempt{this, "eiExempt", nullptr, "EI exempt", 0, FF_INPUT};
    CIntField ppipExempt{this, "ppipExempt", nullptr, "PPIP exempt", 0, FF_INPUT};
    CIntField B24Flag{this, "B24Flag", nullptr, "Box 24 entered", 0, FF_INPUT};
    CIntField B26Flag{this, "B26Flag", nullptr, "Box 26 entered", 0, FF_INPUT};
    CIntField indicator2{this, "indicator2", nullptr, "Second indicator", 0, FF_INPUT};
    CIntField B28{this, "B28", "28", "Box 28 exemption", 0, FF_INPUT};
    CIntField prescribedZone{this, "prescribedZone", nullptr, "Prescribed zone", 0, FF_INPUT};
    CFloatField B14{this, "B14", "14", "Box 14", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B16A{this, "B16A", "16A", "Box 16A", 0, FF_INPUT};
    CFloatField B17{this, "B17", "17", "Box 17", 0, FF_INPUT};
    CFloatField B17A{this, "B17A", "17A", "Box 17A", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B32{this, "B32", "32", "Box 32", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField B36{this, "B36", "36", "Box 36", 0, FF_INPUT};
    CFloatField B38{this, "B38", "38", "Box 38", 0, FF_INPUT};
    CFloatField B39{this, "B39", "39", "Box 39", 0, FF_INPUT};
    CFloatField B40{this, "B40", "40", "Box 40", 0, FF_INPUT};
    CFloatField B41{this, "B41", "41", "Box 41", 0, FF_INPUT};
    CFloatField B42{this, "B42", "42", "Box 42", 0, FF_INPUT};
    CFloatField B43{this, "B43", "43", "Box 43", 0, FF_INPUT};
    CFloatField B44{this, "B44", "44", "Box 44", 0, FF_INPUT};
    CFloatField B45{this, "B45", "45", "Box 45", 0, FF_INPUT};
    CFloatField B46{this, "B46", "46", "Box 46", 0, FF_INPUT};
    CFloatField B52{this, "B52", "52", "Box 52", 0, FF_INPUT};
    CFloatField B55{this, "B55", "55", "Box 55", 0, FF_INPUT};
    CFloatField B56{this, "B56", "56", "Box 56", 0, FF_INPUT};
    CFloatField B57{this, "B57", "57", "Box 57", 0, FF_INPUT};
    CFloatField B58{this, "B58", "58", "Box 58", 0, FF_INPUT};
    CFloatField B59{this, "B59", "59", "Box 59", 0, FF_INPUT};
    CFloatField B60{this, "B60", "60", "Box 60", 0, FF_INPUT};
    CFloatField B66{this, "B66", "66", "Box 66", 0, FF_INPUT};
    CFloatField B67{this, "B67", "67", "Box 67", 0, FF_INPUT};
    CFloatField B69{this, "B69", "69", "Box 69", 0, FF_INPUT};
    CFloatField B71{this, "B71", "71", "Box 71", 0, FF_INPUT};
    CFloatField B74{this, "B74", "74", "Box 74", 0, FF_INPUT};
    CFloatField B75{this, "B75", "75", "Box 75", 0, FF_INPUT};
    CFloatField B77{this, "B77", "77", "Box 77", 0, FF_INPUT};
    CFloatField B78{this, "B78", "78", "Box 78", 0, FF_INPUT};
    CFloatField B79{this, "B79", "79", "Box 79", 0, FF_INPUT};
    CFloatField B80{this, "B80", "80", "Box 80", 0, FF_INPUT};
    CFloatField B81{this, "B81", "81", "Box 81", 0, FF_INPUT};
    CFloatField B82{this, "B82", "82", "Box 82", 0, FF_INPUT};
    CFloatField B83{this, "B83", "83", "Box 83", 0, FF_INPUT};
    CFloatField B84{this, "B84", "84", "Box 84", 0, FF_INPUT};
    CFloatField B85{this, "B85", "85", "Box 85", 0, FF_INPUT};
    CFloatField B86{this, "B86", "86", "Box 86", 0, FF_INPUT};
    CFloatField B87{this, "B87", "87", "Box 87", 0, FF_INPUT};
    CFloatField B88{this, "B88", "88", "Box 88", 0, FF_INPUT};
    CFloatField B90{this, "B90", "90", "Box 90", 0, FF_INPUT};
    CFloatField B91{this, "B91", "91", "Box 91", 0, FF_INPUT};
    CFloatField B92{this, "B92", "92", "Box 92", 0, FF_INPUT};
    CStringField otherCode1{this, "otherCode1", nullptr, "Other information code 1", 0, FF_INPUT};
    CFloatField otherAmount1{this, "otherAmount1", nullptr, "Other information amount 1", 0, FF_INPUT};
    CStringField otherCode2{this, "otherCode2", nullptr, "Other information code 2", 0, FF_INPUT};
    CFloatField otherAmount2{this, "otherAmount2", nullptr, "Other information amount 2", 0, FF_INPUT};
    // Employment code (11: placement or employment agency) and the Quebec
    // income tax deducted that the employer reports with the slip.
    CIntField B29{this, "B29", "29", "Box 29 employment code", 0, FF_INPUT};
    CFloatField quebecTax{this, "quebecTax", nullptr, "Quebec income tax deducted", 0, FF_INPUT};

    // True when the slip reports income exempt under the Indian Act.
    bool containIndianItem() const;
    int calculate() override;
    // Own check: the employer's name.
    int validate(int editionCode, QList<CString> &messages) override;
};
