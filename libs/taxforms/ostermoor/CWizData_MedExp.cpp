#include "CWizData_MedExp.h"
#include "FormMath.h"

CWizData_MedExp::CWizData_MedExp(QObject *parent) : CTaxData_Form(KIND_WIZARD, 4, parent) {}

int CWizData_MedExp::calculate()
{
    return 0;
}
