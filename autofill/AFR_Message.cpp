#include "AFR_Message.h"
#include "ui_AFR_Message.h"

AFR_Message::AFR_Message(CWSBaseData *fields, QWidget *parent)
    : PpgWizardPage(fields, nullptr, parent), ui(new Ui::AFR_Message)
{
    ui->setupUi(this);
}

AFR_Message::~AFR_Message()
{
    delete ui;
}

bool AFR_Message::validatePage()
{
    return true;
}

void AFR_Message::bindFields() {}
