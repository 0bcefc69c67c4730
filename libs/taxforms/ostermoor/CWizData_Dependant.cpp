#include "CWizData_Dependant.h"
#include "FormMath.h"

CWizData_Dependant::CWizData_Dependant(QObject *parent) : CTaxData_Form(KIND_WIZARD, 3, parent) {}

int CWizData_Dependant::calculate()
{
    return 0;
}
