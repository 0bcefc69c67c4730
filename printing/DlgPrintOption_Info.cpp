#include "DlgPrintOption_Info.h"

#include "AppServices.h"
#include "PrintChoices.h"
#include "ui_DlgPrintOption_Info.h"

DlgPrintOption_Info::DlgPrintOption_Info(bool allowCondensed, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DlgPrintOption_Info)
{
    m_ui->setupUi(this);
    m_ui->fld_PrintOption_0->setChecked(true);
    if (!allowCondensed) {
        m_ui->fld_PrintOption_1->setEnabled(false);
        m_ui->fld_PrintOption_1->setText(tr("Condensed print, not applicable"));
    }
    AppServices *app = AppServices::instance();
    m_ui->fld_ClientLetter->setChecked(app && app->config().PrntClientLetter != 0);
}

DlgPrintOption_Info::~DlgPrintOption_Info()
{
    delete m_ui;
}

void DlgPrintOption_Info::on_btnPrint_clicked()
{
    PrintChoices &c = PrintChoices::instance();
    c.condensed = m_ui->fld_PrintOption_1->isChecked() ? 1 : 0;
    c.currentFormOnly = m_ui->fld_CurFormOnly->isChecked() ? 1 : 0;
    c.clientLetter = m_ui->fld_ClientLetter->isChecked() ? 1 : 0;
    c.fullSin = m_ui->fld_FullSIN->isChecked() ? 1 : 0;
    c.invoice = m_ui->fld_Invoice->isChecked() ? 1 : 0;
    accept();
}

void DlgPrintOption_Info::on_btnCancel_clicked()
{
    reject();
}
