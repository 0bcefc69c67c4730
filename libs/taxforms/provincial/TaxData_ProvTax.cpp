#include "TaxData_ProvTax.h"

TaxData_ProvTax::TaxData_ProvTax(int formCode, QObject *parent) : CTaxData_Form(KIND_FORM, formCode, parent) {}
