#include "AFR_Data.h"

// Placeholder until the page's form lands.
AFR_Data::AFR_Data(const QString &, QWidget *parent) : PpgWizardPage(nullptr, nullptr, parent) {}
AFR_Data::~AFR_Data() = default;

bool AFR_Data::validatePage()
{
    return true;
}

void AFR_Data::bindFields() {}
