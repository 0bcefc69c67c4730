#pragma once
// Form: Schedule 12 - Multigenerational home renovation tax credit.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Schedule 12 - Multigenerational home renovation tax credit")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_Sch12_MultigHomeReno>;
    explicit TaxData_Sch12_MultigHomeReno(QObject *parent = nullptr);

    CFloatField expenses{this, "expenses", nullptr, "Qualifying expenditures", 0, FF_INPUT};
    CFloatField credit{this, "credit", nullptr, "Multigenerational home renovation tax credit", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
