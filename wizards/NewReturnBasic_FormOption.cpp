/*
 * Ties ten check boxes to the boolean fields of the new-return answers. bindFields pairs them
 * through a table, and validatePage lets every selection pass.
 */
#include "NewReturnBasic_FormOption.h"
#include "ui_NewReturnBasic_FormOption.h"

#include "DataNewReturnBasic.h"

NewReturnBasic_FormOption::NewReturnBasic_FormOption(DataNewReturnBasic *answers, QWidget *parent)
    : PpgWizardPage(answers, nullptr, parent), ui(new Ui::NewReturnBasic_FormOption)
{
    ui->setupUi(this);
}

NewReturnBasic_FormOption::~NewReturnBasic_FormOption()
{
    delete ui;
}

void NewReturnBasic_FormOption::bindFields()
{
    // The cast relies on the constructor having handed a DataNewReturnBasic to the base class.
    auto *d = static_cast<DataNewReturnBasic *>(fieldSet());
    // A further form needs one more row here: the name passed to bindCheckBox and the field it is
    // bound to.
    const struct
    {
        const char *name;
        CBoolField *field;
    } boxes[] = {
        {"fld_bSch3", &d->fld_bSch3},   {"fld_bSch4", &d->fld_bSch4}, {"fld_bSch6", &d->fld_bSch6},
        {"fld_bSch7", &d->fld_bSch7},   {"fld_bSch9", &d->fld_bSch9}, {"fld_bSch11", &d->fld_bSch11},
        {"fld_bSch15", &d->fld_bSch15}, {"fld_bT776", &d->fld_bT776}, {"fld_bT2125", &d->fld_bT2125},
        {"fld_bT1DD", &d->fld_bT1DD},
    };
    for (const auto &b : boxes)
        bindCheckBox(QLatin1String(b.name), b.field);
}

void NewReturnBasic_FormOption::showEvent(QShowEvent *event)
{
    PpgWizardPage::showEvent(event);
    // The scrolled content was laid out before it took the page's font: its
    // choices would keep the narrower widths.
    ui->contentsLayout->invalidate();
}

bool NewReturnBasic_FormOption::validatePage()
{
    // The base result is ignored, so this page never holds the wizard back, even with no box
    // ticked.
    PpgWizardPage::validatePage();
    return true;
}
