/*
 * Shows the caller's option record in a dialog and copies the choices back on import. The
 * constructor loads the widgets from the record, the import slot stores them as 0 or 1, and
 * runImportOptions wraps the whole run in one call.
 */
#include "DlgImportOption_Info.h"
#include "ui_DlgImportOption_Info.h"

#include "BwChoosers.h"
#include "PriorYearImportOptions.h"

DlgImportOption_Info::DlgImportOption_Info(PriorYearImportOptions *options, QWidget *parent)
    : QDialog(parent), m_options(options), ui(new Ui::DlgImportOption_Info)
{
    ui->setupUi(this);
    ui->fld_KeepForms->setChecked(m_options->KeepForms != 0);
    ui->fld_KeepNotes->setChecked(m_options->KeepNotes != 0);
    ui->fld_bIncludeSFD->setChecked(m_options->bIncludeSFD != 0);
    ui->fld_bMakeCoupled->setChecked(m_options->bMakeCoupled != 0);
    // Each non-zero value selects the second choice, and import stores that as 1, so a 2 would
    // come back as 1.
    if (m_options->iCopyData != 0)
        ui->fld_iCopyData_1->setChecked(true);
    else
        ui->fld_iCopyData_0->setChecked(true);
}

DlgImportOption_Info::~DlgImportOption_Info()
{
    delete ui;
}

void DlgImportOption_Info::on_btnImport_clicked()
{
    m_options->KeepForms = ui->fld_KeepForms->isChecked() ? 1 : 0;
    m_options->KeepNotes = ui->fld_KeepNotes->isChecked() ? 1 : 0;
    m_options->bIncludeSFD = ui->fld_bIncludeSFD->isChecked() ? 1 : 0;
    m_options->iCopyData = ui->fld_iCopyData_1->isChecked() ? 1 : 0;
    m_options->bMakeCoupled = ui->fld_bMakeCoupled->isChecked() ? 1 : 0;
    // The record is complete before this ends the dialog with a non-zero result.
    accept();
}

void DlgImportOption_Info::on_btnCancel_clicked()
{
    reject();
}

bool runImportOptions(QWidget *parent, PriorYearImportOptions &options)
{
    DlgImportOption_Info dlg(&options, parent);
    return bwExec(&dlg) != 0;
}
