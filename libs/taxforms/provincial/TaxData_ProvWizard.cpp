#include "TaxData_ProvWizard.h"

TaxData_ProvWizard::TaxData_ProvWizard(QObject *parent) : CTaxData_Form(KIND_WIZARD, kWizardKind, parent) {}
