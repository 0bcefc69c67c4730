#include "TaxData_T2203.h"
#include "FormMath.h"

TaxData_T2203::TaxData_T2203(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T2203::Calculate01()
{
    result = netIncome.get();
}

// Federal tax split by the business income of each jurisdiction.
void TaxData_T2203::CalculatePage2()
{
    page2Result = basicFedTax + t1206Input;
    const double total = FormMath::div(busInc11, businessIncome, 0.0);
    abatement = basicFedTax * total * TaxRules2024::kQuebecAbatementRate;
}

void TaxData_T2203::resetBusiIncFromAllProvs()
{
    for (CFloatField *f : provinceFields())
        *f = 0.0;
    busIncOther = 0.0;
}

void TaxData_T2203::addBusiInc(int province, double amount)
{
    const QVector<CFloatField *> f = provinceFields();
    if (province >= 1 && province <= f.size())
        *f[province - 1] += amount;
    else
        busIncOther += amount;
}

bool TaxData_T2203::isProvActiveByBusiInc(int province) const
{
    const QVector<CFloatField *> f = const_cast<TaxData_T2203 *>(this)->provinceFields();
    return province >= 1 && province <= f.size() && entered(*f[province - 1]);
}

void TaxData_T2203::initAmounts()
{
    t1Amount = 0.0;
}

QVector<CFloatField *> TaxData_T2203::provinceFields()
{
    return {&busInc1, &busInc2, &busInc3,  &busInc4,  &busInc5,  &busInc6, &busInc7,
            &busInc8, &busInc9, &busInc10, &busInc11, &busInc12, &busInc13};
}

int TaxData_T2203::calculateForm()
{
    Calculate01();
    return 0;
}
