#pragma once
// Chooses one form to add to a return: from the offered codes through a
// filtered list, or one of nine frequent forms by its own button.  The filter
// outlives the dialog: the next one opens with it.
#include <QDialog>
#include <QList>

namespace Ui {
class AddTaxFormDlg;
}

class AddTaxFormDlg : public QDialog
{
    Q_OBJECT
public:
    // codes: the caller's, read while the dialog lives.
    AddTaxFormDlg(const QList<int> &codes, QWidget *parent = nullptr);
    ~AddTaxFormDlg() override;

    Ui::AddTaxFormDlg *ui() const { return m_ui; }
    void reloadForms();
    // The button's code, else the current list item's code (0 for none).
    int chosenFormType() const;
    static QString filterText() { return s_filter; }
    static void setFilterText(const QString &text) { s_filter = text; }

private slots:
    void on_edtFilter_textChanged(const QString &text);
    void on_btnClear_clicked();
    void on_btnAddT2125_clicked();
    void on_btnAddT2042_clicked();
    void on_btnAddCommission_clicked();
    void on_btnAddT776_clicked();
    void on_btnAddT2209_clicked();
    void on_btnAddSch7_clicked();
    void on_btnAddSch11_clicked();
    void on_btnAddSch5_clicked();
    void on_btnAddSch9_clicked();

private:
    void chooseByButton(int code);

    Ui::AddTaxFormDlg *m_ui;
    const QList<int> &m_codes;
    bool m_byButton = false;
    int m_chosen = 0;
    static QString s_filter;
};
