#pragma once
// Asks, before a whole return is printed, which kind of print the user wants
// and which extras go with it.  Its print button leaves the answers in the
// run's PrintChoices; Cancel leaves them as they were.
#include <QDialog>

namespace Ui {
class DlgPrintOption_Info;
}

class DlgPrintOption_Info : public QDialog
{
    Q_OBJECT
public:
    // allowCondensed false: the condensed barcode print cannot be chosen.
    DlgPrintOption_Info(bool allowCondensed, QWidget *parent);
    ~DlgPrintOption_Info() override;

    Ui::DlgPrintOption_Info *ui() const { return m_ui; }

private slots:
    void on_btnPrint_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DlgPrintOption_Info *m_ui;
};
