#pragma once
// Reorders a person's forms.  The moves happen in the dialog's own array;
// the person's form list takes the new order only on OK.  The T1-KS forms
// are not listed and keep their places.
#include <QDialog>
#include <QVector>

class IndividualTaxData;
struct ReturnEntry;

namespace Ui {
class DlgChangeFormOrder;
}

class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT
public:
    DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent = nullptr);
    ~DlgChangeFormOrder() override;

    Ui::DlgChangeFormOrder *ui() const { return m_ui; }
    static bool isOrderable(int formCode);

private slots:
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_buttonBox_accepted();

private:
    void swapRows(int from, int to);

    Ui::DlgChangeFormOrder *m_ui;
    IndividualTaxData *m_person;
    QVector<ReturnEntry *> m_entries;
};
