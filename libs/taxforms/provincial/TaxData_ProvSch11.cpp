#include "TaxData_ProvSch11.h"

TaxData_ProvSch11::TaxData_ProvSch11(int formCode, QObject *parent) : CTaxData_Form(KIND_FORM, formCode, parent) {}
