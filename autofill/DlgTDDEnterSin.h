#pragma once
// Asks for the S.I.N.s whose data a download fetches: ten fields, each
// filled one checked on OK; the valid numbers go to the caller's list.
#include <QDialog>
#include <QList>

class QLineEdit;
class TddSinList;

namespace Ui {
class DlgTDDEnterSin;
}

class DlgTDDEnterSin : public QDialog
{
    Q_OBJECT
public:
    // Shows the list's numbers in the fields, the first in edtSin01.
    explicit DlgTDDEnterSin(TddSinList *sins, QWidget *parent = nullptr);
    ~DlgTDDEnterSin() override;

    // Accepts only when every filled field holds a valid number; the first
    // invalid one is named in a box and the dialog stays open.
    void accept() override;

private:
    Ui::DlgTDDEnterSin *m_ui;
    QList<QLineEdit *> m_fields;
    TddSinList *m_sins;
};
