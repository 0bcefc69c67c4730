#include "TaxData_RRSPContrib.h"
#include "FormMath.h"

TaxData_RRSPContrib::TaxData_RRSPContrib(QObject *parent) : CTaxData_Form(KIND_WIZARD, 5, parent) {}

int TaxData_RRSPContrib::calculate()
{
    return 0;
}
