/*
 * Lets the user move forms up and down and writes the order back on OK. List row i always stands
 * for m_entries[i]: the constructor fills both together and swapRows changes both.
 */
#include "DlgChangeFormOrder.h"
#include "ui_DlgChangeFormOrder.h"

#include "IndividualTaxData.h"
#include "ReturnEntry.h"
#include "TaxEnums.h"

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DlgChangeFormOrder), m_person(person)
{
    m_ui->setupUi(this);
    for (ReturnEntry *entry : person->forms()) {
        // Skipped forms get no row, so a row number is not an index into the person's forms.
        if (!isOrderable(entry->type))
            continue;
        m_entries.append(entry);
        CString caption;
        formCaption(false, *entry, caption);
        m_ui->listFormsWgt->addItem(caption);
    }
}

DlgChangeFormOrder::~DlgChangeFormOrder()
{
    delete m_ui;
}

bool DlgChangeFormOrder::isOrderable(int formCode)
{
    return formCode != FORM_T1KS && formCode != FORM_T1KS_REFILE && formCode != FORM_T1KS_PRIOR;
}

void DlgChangeFormOrder::swapRows(int from, int to)
{
    QListWidget *list = m_ui->listFormsWgt;
    // takeItem passes the item to the caller and insertItem gives it back to the list. This equals
    // a swap only for neighbours: from 1 to 2, the item at 2 slides to 1 and the taken one lands
    // at 2.
    QListWidgetItem *item = list->takeItem(from);
    list->insertItem(to, item);
    list->setCurrentRow(to);
    qSwap(m_entries[from], m_entries[to]);
}

void DlgChangeFormOrder::on_btnUp_clicked()
{
    const int row = m_ui->listFormsWgt->currentRow();
    // Without a selection the row is -1, which fails here like the top row.
    if (row > 0)
        swapRows(row, row - 1);
}

void DlgChangeFormOrder::on_btnDown_clicked()
{
    const int row = m_ui->listFormsWgt->currentRow();
    if (row >= 0 && row < m_entries.size() - 1)
        swapRows(row, row + 1);
}

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    // Only the orderable places take the new sequence; the others stay put.
    int next = 0;
    ReturnEntryList &forms = m_person->forms();
    // With K a fixed form, forms A K B C and the new order C A B give C K A B.
    for (int i = 0; i < forms.size() && next < m_entries.size(); ++i)
        if (isOrderable(forms[i]->type))
            forms[i] = m_entries[next++];
}
