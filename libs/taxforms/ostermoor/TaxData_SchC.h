#pragma once
// Form: Schedule C - Electing under section 217.
// Keeps the amounts as entered; its calculation only totals them.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_SchC : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Schedule C - Electing under section 217 (amounts entered, not computed)")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_SchC>;
    explicit TaxData_SchC(QObject *parent = nullptr);

    CFloatField schAInput{this, "schAInput", nullptr, "Schedule A amount", 0, FF_INPUT};
    CFloatField taxableIncome{this, "taxableIncome", nullptr, "Taxable income", 0, FF_INPUT};
    CFloatField minTaxInput{this, "minTaxInput", nullptr, "Minimum tax", 0, FF_INPUT};
    CFloatField slipInput{this, "slipInput", nullptr, "Slip amount", 0, FF_INPUT};
    CFloatField income217{this, "income217", nullptr, "Section 217 income", 0, FF_INPUT};
    CFloatField part1{this, "part1", nullptr, "Part 1 result", 0, FF_CALC};
    CFloatField result{this, "result", nullptr, "Section 217 tax adjustment", 0, FF_CALC};
    CFloatField amount{this, "amount", nullptr, "Schedule C amount", 0, FF_CALC};

    void CalculatePart1();
    void CalculatePart2();
    int calculateForm() override;
};
