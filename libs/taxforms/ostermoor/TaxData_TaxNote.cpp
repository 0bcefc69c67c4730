#include "TaxData_TaxNote.h"
#include "FormMath.h"

TaxData_TaxNote::TaxData_TaxNote(QObject *parent)
    : CTaxData_Form(KIND_NOTE, 0, parent)
{
}

int TaxData_TaxNote::calculate()
{
    return 0;
}
