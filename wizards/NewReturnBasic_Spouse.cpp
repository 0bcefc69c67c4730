/*
 * Edits the spouse's part of the new-return answers. bindFields ties the widgets to the fields,
 * initializePage presets the province from the taxpayer's one, and validatePage asks for both
 * names and a province. It works on the same answers object as the taxpayer's fields, so the
 * taxpayer's province must be stored before this page is initialised.
 */
#include "NewReturnBasic_Spouse.h"
#include "ui_NewReturnBasic_Spouse.h"

#include "DataNewReturnBasic.h"

NewReturnBasic_Spouse::NewReturnBasic_Spouse(DataNewReturnBasic *answers, QWidget *parent)
    : PpgWizardPage(answers, nullptr, parent), ui(new Ui::NewReturnBasic_Spouse)
{
    ui->setupUi(this);
}

NewReturnBasic_Spouse::~NewReturnBasic_Spouse()
{
    delete ui;
}

DataNewReturnBasic *NewReturnBasic_Spouse::answers() const
{
    return static_cast<DataNewReturnBasic *>(fieldSet());
}

void NewReturnBasic_Spouse::bindFields()
{
    DataNewReturnBasic *d = answers();
    bindStringEdit(QStringLiteral("fld_FirstNameSpouse"), &d->fld_FirstNameSpouse);
    bindStringEdit(QStringLiteral("fld_LastNameSpouse"), &d->fld_LastNameSpouse);
    bindCheckBox(QStringLiteral("fld_Coupled"), &d->fld_Coupled);
    bindCheckBox(QStringLiteral("fld_SpouseNonResident"), &d->fld_SpouseNonResident);
    bindStringEdit(QStringLiteral("fld_sinSpouse"), &d->fld_sinSpouse);
    bindDateEdit(QStringLiteral("fld_dobSpouse"), &d->fld_dobSpouse);
    // The full list, filled before binding.
    ui->fld_TaxPronvSpouse->LoadProvs();
    bindComboBox(QStringLiteral("fld_TaxPronvSpouse"), &d->fld_TaxPronvSpouse);
}

void NewReturnBasic_Spouse::initializePage()
{
    // Each time the page is entered the spouse starts in the taxpayer's province.
    DataNewReturnBasic *d = answers();
    // This overwrites a province picked on an earlier visit to the page.
    d->fld_TaxPronvSpouse = d->fld_TaxPronv.get();
    // The combo box is set along with the field so that both start with the same province.
    ui->fld_TaxPronvSpouse->SetCurSelData(d->fld_TaxPronvSpouse);
}

bool NewReturnBasic_Spouse::validatePage()
{
    // The base runs first because the checks below read the fields, not the widgets.
    PpgWizardPage::validatePage();
    const DataNewReturnBasic *d = answers();
    if (d->fld_FirstNameSpouse.IsEmptyIfRemoveBlank() || d->fld_LastNameSpouse.IsEmptyIfRemoveBlank())
        return false;
    // Code 0 means that no province is chosen.
    return d->fld_TaxPronvSpouse.get() != 0;
}
