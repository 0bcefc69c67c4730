#include "AFR_Option.h"
#include "ui_AFR_Option.h"

#include "DataAFR.h"
#include "StyledCheckBox.h"

#include <QButtonGroup>

AFR_Option::AFR_Option(CWSBaseData *fields, QWidget *parent) : PpgWizardPage(fields, nullptr, parent), ui(nullptr)
{
    // The page opens on "Select all tax data elements", whatever the set held.
    if (auto *d = static_cast<DataAFR *>(fieldSet()))
        d->fld_iFillOption = 0;
    ui = new Ui::AFR_Option;
    ui->setupUi(this);
}

AFR_Option::~AFR_Option()
{
    delete ui;
}

void AFR_Option::bindFields()
{
    auto *d = static_cast<DataAFR *>(fieldSet());
    if (!d)
        return;
    bindRadioGroup(QStringLiteral("fld_iFillOption"), &d->fld_iFillOption);
    const struct
    {
        const char *name;
        CBoolField *field;
    } boxes[] = {
        {"fld_bT4", &d->fld_bT4},
        {"fld_bT4A", &d->fld_bT4A},
        {"fld_bT4AOAS", &d->fld_bT4AOAS},
        {"fld_bT4AP", &d->fld_bT4AP},
        {"fld_bT4E", &d->fld_bT4E},
        {"fld_bT4FHSA", &d->fld_bT4FHSA},
        {"fld_bT4RIF", &d->fld_bT4RIF},
        {"fld_bT1204", &d->fld_bT1204},
        {"fld_bT3", &d->fld_bT3},
        {"fld_bT5", &d->fld_bT5},
        {"fld_bPRPP", &d->fld_bPRPP},
        {"fld_bRC62", &d->fld_bRC62},
        {"fld_bRC210", &d->fld_bRC210},
        {"fld_bT5007", &d->fld_bT5007},
        {"fld_bT5008", &d->fld_bT5008},
        {"fld_bTuition", &d->fld_bTuition},
        {"fld_bT2202", &d->fld_bT2202},
        {"fld_bMBSB", &d->fld_bMBSB},
        {"fld_bInstalment", &d->fld_bInstalment},
        {"fld_bRRSPLimit", &d->fld_bRRSPLimit},
        {"fld_bT4RSP", &d->fld_bT4RSP},
        {"fld_bRRSPContribution", &d->fld_bRRSPContribution},
        {"fld_bHBPLLP", &d->fld_bHBPLLP},
    };
    for (const auto &b : boxes)
        bindCheckBox(QLatin1String(b.name), b.field);
}

bool AFR_Option::validatePage()
{
    PutDataToDoc();
    const auto *d = static_cast<const DataAFR *>(fieldSet());
    // No button chosen stores -1, which the unsigned test refuses too.
    return d && unsigned(d->fld_iFillOption.get()) <= 1u;
}
