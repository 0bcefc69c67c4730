#pragma once
// Form: T2039 - Air quality improvement tax credit.
// Individuals claim it for 2022 only: it gives 0 on a 2024 return.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_T2039 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T2039 - Air quality improvement tax credit (individuals claim it for 2022 only: gives 0)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_T2039>;
    explicit TaxData_T2039(QObject *parent = nullptr);

    CFloatField expenses{this, "expenses", nullptr, "Qualifying expenditures", 0, FF_INPUT};
    CFloatField credit{this, "credit", nullptr, "Credit", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
