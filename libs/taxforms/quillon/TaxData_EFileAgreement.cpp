#include "TaxData_EFileAgreement.h"

TaxData_EFileAgreement::TaxData_EFileAgreement(int formCode, QObject *parent)
    : CTaxData_Form(KIND_FORM, formCode, parent)
{}
