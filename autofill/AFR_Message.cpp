#include "AFR_Message.h"

// Placeholder until the page's form lands.
AFR_Message::AFR_Message(CWSBaseData *fields, QWidget *parent) : PpgWizardPage(fields, nullptr, parent) {}
AFR_Message::~AFR_Message() = default;

bool AFR_Message::validatePage()
{
    return true;
}

void AFR_Message::bindFields() {}
