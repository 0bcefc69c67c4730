#include "AFR_Option.h"

// Placeholder until the page's form lands.
AFR_Option::AFR_Option(CWSBaseData *fields, QWidget *parent) : PpgWizardPage(fields, nullptr, parent) {}
AFR_Option::~AFR_Option() = default;

bool AFR_Option::validatePage()
{
    return true;
}

void AFR_Option::bindFields() {}
