#include "TaxData_InstalmentCalc.h"
#include "FormMath.h"
#include "TaxData_T1New.h"
#include "TaxData_T1KSNew.h"

TaxData_InstalmentCalc::TaxData_InstalmentCalc(QObject *parent)
    : CTaxData_Form(KIND_FORM, kFormCode, parent)
{
}

// Net tax owing is the tax payable less the tax deducted at source, plus the
// provincial amounts; above the threshold it is paid in four equal parts.
void TaxData_InstalmentCalc::Calculate(TaxData_T1New *t1, TaxData_T1KSNew *ks)
{
    if (!t1)
        return;
    netTaxOwing = pos(t1->L43500 - t1->L43700 + provInput1 + provInput2);
    const bool due = netTaxOwing > TaxRules2024::kInstalmentThreshold;
    instalment = due ? netTaxOwing / TaxRules2024::kInstalmentsPerYear : 0.0;
    total = due ? netTaxOwing.get() : 0.0;
    if (ks) {
        ks->instalment1 = instalment.get();
        ks->instalment2 = instalment.get();
        ks->instalment3 = instalment.get();
        ks->instalment4 = instalment.get();
    }
}
