#pragma once
// Slip: T4A - Statement of pension, retirement, annuity, and other income.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T4A : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T4A - Statement of pension, retirement, annuity, and other income")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T4A>;
    explicit TaxData_Slip_T4A(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Payer name", 0, FF_INSTANCE | FF_KEEP_CF};
    CIntField indicator{this, "indicator", nullptr, "Indicator", 0, FF_INPUT};
    CIntField B105Kind{this, "B105Kind", nullptr, "Box 105 kind", 0, FF_INPUT};
    CIntField B28Indicator{this, "B28Indicator", nullptr, "Box 28 indicator", 0, FF_INPUT};
    CFloatField B16{this, "B16", "16", "Box 16", 0, FF_INPUT};
    CFloatField B18{this, "B18", "18", "Box 18", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B22{this, "B22", "22", "Box 22", 0, FF_INPUT};
    CFloatField B24{this, "B24", "24", "Box 24", 0, FF_INPUT};
    CFloatField B26{this, "B26", "26", "Box 26", 0, FF_INPUT};
    CFloatField B27{this, "B27", "27", "Box 27", 0, FF_INPUT};
    CFloatField B28{this, "B28", "28", "Box 28", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B32{this, "B32", "32", "Box 32", 0, FF_INPUT};
    CFloatField B34{this, "B34", "34", "Box 34", 0, FF_INPUT};
    CFloatField B36{this, "B36", "36", "Box 36", 0, FF_INPUT};
    CFloatField B37{this, "B37", "37", "Box 37", 0, FF_INPUT};
    CFloatField B40{this, "B40", "40", "Box 40", 0, FF_INPUT};
    CFloatField B42{this, "B42", "42", "Box 42", 0, FF_INPUT};
    CFloatField B46{this, "B46", "46", "Box 46", 0, FF_INPUT};
    CFloatField B48{this, "B48", "48", "Box 48", 0, FF_INPUT};
    CFloatField B104{this, "B104", "104", "Box 104", 0, FF_INPUT};
    CFloatField B105{this, "B105", "105", "Box 105", 0, FF_INPUT};
    CFloatField B106{this, "B106", "106", "Box 106", 0, FF_INPUT};
    CFloatField B107{this, "B107", "107", "Box 107", 0, FF_INPUT};
    CFloatField B108{this, "B108", "108", "Box 108", 0, FF_INPUT};
    CFloatField B109{this, "B109", "109", "Box 109", 0, FF_INPUT};
    CFloatField B110{this, "B110", "110", "Box 110", 0, FF_INPUT};
    CFloatField B111{this, "B111", "111", "Box 111", 0, FF_INPUT};
    CFloatField B115{this, "B115", "115", "Box 115", 0, FF_INPUT};
    CFloatField B116{this, "B116", "116", "Box 116", 0, FF_INPUT};
    CFloatField B117{this, "B117", "117", "Box 117", 0, FF_INPUT};
    CFloatField B118{this, "B118", "118", "Box 118", 0, FF_INPUT};
    CFloatField B119{this, "B119", "119", "Box 119", 0, FF_INPUT};
    CFloatField B122{this, "B122", "122", "Box 122", 0, FF_INPUT};
    CFloatField B123{this, "B123", "123", "Box 123", 0, FF_INPUT};
    CFloatField B124{this, "B124", "124", "Box 124", 0, FF_INPUT};
    CFloatField B125{this, "B125", "125", "Box 125", 0, FF_INPUT};
    CFloatField B126{this, "B126", "126", "Box 126", 0, FF_INPUT};
    CFloatField B127{this, "B127", "127", "Box 127", 0, FF_INPUT};
    CFloatField B128{this, "B128", "128", "Box 128", 0, FF_INPUT};
    CFloatField B129{this, "B129", "129", "Box 129", 0, FF_INPUT};
    CFloatField B130{this, "B130", "130", "Box 130", 0, FF_INPUT};
    CFloatField B131{this, "B131", "131", "Box 131", 0, FF_INPUT};
    CFloatField B132{this, "B132", "132", "Box 132", 0, FF_INPUT};
    CFloatField B133{this, "B133", "133", "Box 133", 0, FF_INPUT};
    CFloatField B134{this, "B134", "134", "Box 134", 0, FF_INPUT};
    CFloatField B135{this, "B135", "135", "Box 135", 0, FF_INPUT};
    CFloatField B136{this, "B136", "136", "Box 136", 0, FF_INPUT};
    CFloatField B142{this, "B142", "142", "Box 142", 0, FF_INPUT};
    CFloatField B143{this, "B143", "143", "Box 143", 0, FF_INPUT};
    CFloatField B144{this, "B144", "144", "Box 144", 0, FF_INPUT};
    CFloatField B146{this, "B146", "146", "Box 146", 0, FF_INPUT};
    CFloatField B147{this, "B147", "147", "Box 147", 0, FF_INPUT};
    CFloatField B148{this, "B148", "148", "Box 148", 0, FF_INPUT};
    CFloatField B149{this, "B149", "149", "Box 149", 0, FF_INPUT};
    CFloatField B150{this, "B150", "150", "Box 150", 0, FF_INPUT};
    CFloatField B151{this, "B151", "151", "Box 151", 0, FF_INPUT};
    CFloatField B152{this, "B152", "152", "Box 152", 0, FF_INPUT};
    CFloatField B153{this, "B153", "153", "Box 153", 0, FF_INPUT};
    CFloatField B154{this, "B154", "154", "Box 154", 0, FF_INPUT};
    CFloatField B155{this, "B155", "155", "Box 155", 0, FF_INPUT};
    CFloatField B156{this, "B156", "156", "Box 156", 0, FF_INPUT};
    CFloatField B157{this, "B157", "157", "Box 157", 0, FF_INPUT};
    CFloatField B158{this, "B158", "158", "Box 158", 0, FF_INPUT};
    CFloatField B180{this, "B180", "180", "Box 180", 0, FF_INPUT};
    CFloatField B190{this, "B190", "190", "Box 190", 0, FF_INPUT};
    CFloatField B194{this, "B194", "194", "Box 194", 0, FF_INPUT};
    CFloatField B195{this, "B195", "195", "Box 195", 0, FF_INPUT};
    CFloatField B196{this, "B196", "196", "Box 196", 0, FF_INPUT};
    CFloatField B197{this, "B197", "197", "Box 197", 0, FF_INPUT};
    CFloatField B198{this, "B198", "198", "Box 198", 0, FF_INPUT};
    CFloatField B199{this, "B199", "199", "Box 199", 0, FF_INPUT};
    CFloatField B200{this, "B200", "200", "Box 200", 0, FF_INPUT};
    CFloatField B201{this, "B201", "201", "Box 201", 0, FF_INPUT};
    CFloatField B202{this, "B202", "202", "Box 202", 0, FF_INPUT};
    CFloatField B203{this, "B203", "203", "Box 203", 0, FF_INPUT};
    CFloatField B204{this, "B204", "204", "Box 204", 0, FF_INPUT};
    CFloatField B205{this, "B205", "205", "Box 205", 0, FF_INPUT};
    CFloatField B210{this, "B210", "210", "Box 210", 0, FF_INPUT};
    CFloatField B211{this, "B211", "211", "Box 211", 0, FF_INPUT};
    CFloatField researchExpenses{this, "researchExpenses", nullptr, "Research expenses (box 104)", 0, FF_INPUT};

    int calculate() override;
};
