#include "TaxData_Wizard_General.h"
#include "FormMath.h"

TaxData_Wizard_General::TaxData_Wizard_General(QObject *parent) : CTaxData_Form(KIND_WIZARD, 1, parent) {}

int TaxData_Wizard_General::calculate()
{
    return 0;
}
