#pragma once
// Form: RC269 - Employee contributions to a foreign pension plan or social security arrangement.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_RC269 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "RC269 - Employee contributions to a foreign pension plan or social security arrangement "
                         "(amounts entered, not computed)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_RC269>;
    explicit TaxData_RC269(QObject *parent = nullptr);

    CFloatField pensionableEarnings{this, "pensionableEarnings", nullptr, "Pensionable earnings", 0, FF_INPUT};
    CFloatField cppInput{this, "cppInput", nullptr, "CPP contributions", 0, FF_INPUT};
    CFloatField enhancedCppInput{this, "enhancedCppInput", nullptr, "Enhanced CPP contributions", 0, FF_INPUT};
    CFloatField foreignContributions{this, "foreignContributions", nullptr, "Foreign contributions", 0, FF_INPUT};
    CFloatField contribution{this, "contribution", nullptr, "Contribution", 0, FF_CALC};
    CFloatField pensionAdjustment{this, "pensionAdjustment", nullptr, "Pension adjustment", 0, FF_CALC};
    CFloatField deduction{this, "deduction", nullptr, "Deduction", 0, FF_CALC};
    CFloatField excludedFromNet{this, "excludedFromNet", nullptr, "Amount excluded from net income", 0, FF_CALC};

    void Calculate01();
    int calculateForm() override;
};
