#include "NewReturnBasic_tab1.h"
#include "ui_NewReturnBasic_tab1.h"

#include "DataNewReturnBasic.h"

NewReturnBasic_tab1::NewReturnBasic_tab1(DataNewReturnBasic *answers, QWidget *parent)
    : PpgWizardPage(answers, nullptr, parent), ui(new Ui::NewReturnBasic_tab1)
{
    ui->setupUi(this);
}

NewReturnBasic_tab1::~NewReturnBasic_tab1()
{
    delete ui;
}

DataNewReturnBasic *NewReturnBasic_tab1::answers() const
{
    return static_cast<DataNewReturnBasic *>(fieldSet());
}

void NewReturnBasic_tab1::bindFields()
{
    DataNewReturnBasic *d = answers();
    bindStringEdit(QStringLiteral("fld_FirstName"), &d->fld_FirstName);
    bindStringEdit(QStringLiteral("fld_LastName"), &d->fld_LastName);
    bindStringEdit(QStringLiteral("fld_sin"), &d->fld_sin);
    bindDateEdit(QStringLiteral("fld_dob"), &d->fld_dob);
    bindComboBox(QStringLiteral("fld_TaxPronv"), &d->fld_TaxPronv);
    bindRadioGroup(QStringLiteral("fld_MaritalStatus"), &d->fld_MaritalStatus);
    // Non-resident codes only: a resident province makes a return that the
    // program itself refuses to open again.
    ui->fld_TaxPronv->LoadProvForNonResi();
}

bool NewReturnBasic_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    const DataNewReturnBasic *d = answers();
    if (d->fld_LastName.IsEmptyIfRemoveBlank())
        return false;
    return d->fld_TaxPronv.get() != 0;
}

int NewReturnBasic_tab1::nextId() const
{
    return 2; // the forms page; the spouse page is never shown
}
