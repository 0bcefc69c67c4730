/*
 * Lets the user pick a form code from a filtered list or by a shortcut button. A button records
 * its code and closes the dialog; otherwise the list's current item counts, and chosenFormType
 * tells the two apart. The filter is static, so every instance shares it.
 */
#include "AddTaxFormDlg.h"
#include "ui_AddTaxFormDlg.h"

#include "Edition.h"
#include "TaxEnums.h"

QString AddTaxFormDlg::s_filter;

AddTaxFormDlg::AddTaxFormDlg(const QList<int> &codes, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::AddTaxFormDlg), m_codes(codes)
{
    m_ui->setupUi(this);
    // Showing the kept filter reloads through the text-change slot; an empty
    // one changes nothing, so the list is loaded here as well.
    const QString kept = s_filter;
    m_ui->edtFilter->setText(kept);
    if (kept.isEmpty())
        reloadForms();
}

AddTaxFormDlg::~AddTaxFormDlg()
{
    delete m_ui;
}

void AddTaxFormDlg::reloadForms()
{
    m_ui->cmbTaxForms->clear();
    m_ui->cmbTaxForms->LoadTaxForms(g_editionCode, m_codes, s_filter);
}

int AddTaxFormDlg::chosenFormType() const
{
    // A pressed button wins over whatever the list has selected.
    if (m_byButton)
        return m_chosen;
    // With no current item the data is an invalid QVariant, which toInt turns into 0.
    return m_ui->cmbTaxForms->currentData().toInt();
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString &text)
{
    // Stored before the reload, because reloadForms filters by s_filter and not by the edit.
    s_filter = text;
    reloadForms();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    s_filter.clear();
    // Emptying a filled edit emits the text change that reloads the list; an edit already empty
    // emits nothing.
    m_ui->edtFilter->setText(s_filter);
}

void AddTaxFormDlg::chooseByButton(int code)
{
    // Both members are set before accept, so the choice is ready when the dialog ends.
    m_byButton = true;
    m_chosen = code;
    accept();
}

void AddTaxFormDlg::on_btnAddT2125_clicked()
{
    chooseByButton(FORM_T2125);
}
void AddTaxFormDlg::on_btnAddT2042_clicked()
{
    chooseByButton(FORM_T2042);
}
void AddTaxFormDlg::on_btnAddCommission_clicked()
{
    chooseByButton(FORM_T2125_COMMISSION);
}
void AddTaxFormDlg::on_btnAddT776_clicked()
{
    chooseByButton(FORM_T776);
}
void AddTaxFormDlg::on_btnAddT2209_clicked()
{
    chooseByButton(FORM_T2209);
}
void AddTaxFormDlg::on_btnAddSch7_clicked()
{
    chooseByButton(FORM_SCH7);
}
void AddTaxFormDlg::on_btnAddSch11_clicked()
{
    chooseByButton(FORM_SCH11);
}
void AddTaxFormDlg::on_btnAddSch5_clicked()
{
    chooseByButton(FORM_SCH5);
}
void AddTaxFormDlg::on_btnAddSch9_clicked()
{
    chooseByButton(FORM_SCH9);
}
