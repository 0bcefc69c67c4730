#include "PpgSignupEmail_tab1.h"
#include "ui_PpgSignupEmail_tab1.h"

#include "DataPpgSignupEmail.h"

PpgSignupEmail_tab1::PpgSignupEmail_tab1(DataPpgSignupEmail *fields, QWidget *parent)
    : PpgWizardPage(fields, nullptr, parent), m_ui(new Ui::PpgSignupEmail_tab1)
{
    m_ui->setupUi(this);
}

PpgSignupEmail_tab1::~PpgSignupEmail_tab1()
{
    delete m_ui;
}

void PpgSignupEmail_tab1::bindFields()
{
    bindRadioGroup(QStringLiteral("fld_signup"), &static_cast<DataPpgSignupEmail *>(fieldSet())->fld_signup);
}

bool PpgSignupEmail_tab1::validatePage()
{
    PutDataToDoc();
    // As unsigned, the unset -1 is above 1.
    return static_cast<unsigned>(static_cast<DataPpgSignupEmail *>(fieldSet())->fld_signup.get()) <= 1;
}
