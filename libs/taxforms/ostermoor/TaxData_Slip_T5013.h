#pragma once
// Slip: T5013 - Statement of partnership income.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Slip_T5013 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T5013 - Statement of partnership income")
public:
    static constexpr int kSlipCode = kTypeCodeOf<TaxData_Slip_T5013>;
    explicit TaxData_Slip_T5013(QObject *parent = nullptr);

    CStringField payerName{this, "payerName", nullptr, "Partnership name", 0, FF_INSTANCE | FF_KEEP_CF};
    CStringField partnershipId{this, "partnershipId", nullptr, "Partnership account number", 0, FF_KEEP_CF};
    CFloatField B5{this, "B5", "5", "Box 5", 0, FF_INPUT};
    CFloatField B10{this, "B10", "10", "Box 10", 0, FF_INPUT};
    CFloatField B20{this, "B20", "20", "Box 20", 0, FF_INPUT};
    CFloatField B30{this, "B30", "30", "Box 30", 0, FF_INPUT};
    CFloatField B40{this, "B40", "40", "Box 40", 0, FF_INPUT};
    CFloatField B101{this, "B101", "101", "Box 101", 0, FF_INPUT};
    CFloatField B104{this, "B104", "104", "Box 104", 0, FF_INPUT};
    CFloatField B105{this, "B105", "105", "Box 105", 0, FF_INPUT};
    CFloatField B110{this, "B110", "110", "Box 110", 0, FF_INPUT};
    CFloatField B113{this, "B113", "113", "Box 113", 0, FF_INPUT};
    CFloatField B116{this, "B116", "116", "Box 116", 0, FF_INPUT};
    CFloatField B117{this, "B117", "117", "Box 117", 0, FF_INPUT};
    CFloatField B118{this, "B118", "118", "Box 118", 0, FF_INPUT};
    CFloatField B119{this, "B119", "119", "Box 119", 0, FF_INPUT};
    CFloatField B120{this, "B120", "120", "Box 120", 0, FF_INPUT};
    CFloatField B121{this, "B121", "121", "Box 121", 0, FF_INPUT};
    CFloatField B122{this, "B122", "122", "Box 122", 0, FF_INPUT};
    CFloatField B124{this, "B124", "124", "Box 124", 0, FF_INPUT};
    CFloatField B125{this, "B125", "125", "Box 125", 0, FF_INPUT};
    CFloatField B126{this, "B126", "126", "Box 126", 0, FF_INPUT};
    CFloatField B128{this, "B128", "128", "Box 128", 0, FF_INPUT};
    CFloatField B129{this, "B129", "129", "Box 129", 0, FF_INPUT};
    CFloatField B130{this, "B130", "130", "Box 130", 0, FF_INPUT};
    CFloatField B132{this, "B132", "132", "Box 132", 0, FF_INPUT};
    CFloatField B134{this, "B134", "134", "Box 134", 0, FF_INPUT};
    CFloatField B135{this, "B135", "135", "Box 135", 0, FF_INPUT};
    CFloatField B151{this, "B151", "151", "Box 151", 0, FF_INPUT};
    CFloatField B166{this, "B166", "166", "Box 166", 0, FF_INPUT};
    CFloatField B167{this, "B167", "167", "Box 167", 0, FF_INPUT};
    CFloatField B168{this, "B168", "168", "Box 168", 0, FF_INPUT};
    CFloatField B171{this, "B171", "171", "Box 171", 0, FF_INPUT};
    CFloatField B172{this, "B172", "172", "Box 172", 0, FF_INPUT};
    CFloatField B173{this, "B173", "173", "Box 173", 0, FF_INPUT};
    CFloatField B186{this, "B186", "186", "Box 186", 0, FF_INPUT};
    CFloatField B190{this, "B190", "190", "Box 190", 0, FF_INPUT};
    CFloatField B191{this, "B191", "191", "Box 191", 0, FF_INPUT};
    CFloatField B192{this, "B192", "192", "Box 192", 0, FF_INPUT};
    CFloatField B193{this, "B193", "193", "Box 193", 0, FF_INPUT};
    CFloatField B194{this, "B194", "194", "Box 194", 0, FF_INPUT};
    CFloatField B195{this, "B195", "195", "Box 195", 0, FF_INPUT};
    CFloatField B197{this, "B197", "197", "Box 197", 0, FF_INPUT};
    CFloatField B198{this, "B198", "198", "Box 198", 0, FF_INPUT};
    CFloatField B200{this, "B200", "200", "Box 200", 0, FF_INPUT};
    CFloatField B201{this, "B201", "201", "Box 201", 0, FF_INPUT};
    CFloatField B210{this, "B210", "210", "Box 210", 0, FF_INPUT};
    CStringField taxShelterId{this, "taxShelterId", nullptr, "Tax shelter identification number", 0, FF_INPUT};

    int calculate() override;
};
