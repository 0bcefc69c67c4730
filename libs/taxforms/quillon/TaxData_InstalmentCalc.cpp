#include "TaxData_InstalmentCalc.h"
#include "FormMath.h"
#include "TaxData_T1New.h"
#include "TaxData_T1KSNew.h"

TaxData_InstalmentCalc::TaxData_InstalmentCalc(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

// The agency's instalment chart: net tax owing is the total payable less the
// CPP and EI payable on self-employment, the tax deducted and the refundable
// credits (the overpayments, the GST/HST rebate and the instalments already
// paid left out), plus what the provinces add for credits the chart leaves
// out.  Above the threshold the year's instalments are the net tax owing with
// the self-employment contributions, in four equal parts.
void TaxData_InstalmentCalc::Calculate(TaxData_T1New *t1, TaxData_T1KSNew *ks)
{
    if (!t1)
        return;
    const double credits = t1->L48200 - t1->L44800 - t1->L45000 - t1->L45700 - t1->L47600;
    netTaxOwing = t1->L43500 - t1->L42100 - t1->L42120 - credits + provInput1 + provInput2;
    const bool due = netTaxOwing > TaxRules2024::kInstalmentThreshold;
    total = due ? netTaxOwing + t1->L42100 + t1->L42120 : 0.0;
    instalment = total / TaxRules2024::kInstalmentsPerYear;
    if (ks) {
        ks->instalment1 = instalment.get();
        ks->instalment2 = instalment.get();
        ks->instalment3 = instalment.get();
        ks->instalment4 = instalment.get();
    }
}
