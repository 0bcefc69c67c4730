#pragma once
// Shown after a PDF was written: a link that opens the file and the
// taxpayer's e-mail address, for sending the PDF through e-delivery (mode
// non-zero) or offering it for an e-signature request (mode 0).  OK accepts
// only a valid address; receiverEmail() then holds it.
#include <QDialog>
#include <QString>

namespace Ui {
class DlgInkvaultAfterPrint;
}

class DlgInkvaultAfterPrint : public QDialog
{
    Q_OBJECT
public:
    // linkText: the file's URL, shown as the link's text too.
    DlgInkvaultAfterPrint(int afterPrintMode, const QString &linkText, const QString &receiverEmail, QWidget *parent);
    ~DlgInkvaultAfterPrint() override;

    const QString &receiverEmail() const { return m_receiverEmail; }
    Ui::DlgInkvaultAfterPrint *ui() const { return m_ui; }

public slots:
    void accept() override;

private:
    QString m_receiverEmail;
    int m_afterPrintMode;
    Ui::DlgInkvaultAfterPrint *m_ui;
};
