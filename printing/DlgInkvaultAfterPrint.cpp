#include "DlgInkvaultAfterPrint.h"

#include <QPushButton>

#include "BwMessageHook.h"
#include "BwUtils.h"
#include "ui_DlgInkvaultAfterPrint.h"

DlgInkvaultAfterPrint::DlgInkvaultAfterPrint(int afterPrintMode, const QString &linkText, const QString &receiverEmail,
                                             QWidget *parent)
    : QDialog(parent), m_receiverEmail(receiverEmail), m_afterPrintMode(afterPrintMode),
      m_ui(new Ui::DlgInkvaultAfterPrint)
{
    m_ui->setupUi(this);
    m_ui->edtToEmail->setText(m_receiverEmail);

    // The path may hold characters that mean something in HTML.
    const QString escaped = linkText.toHtmlEscaped();
    m_ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped));
    m_ui->lblFileLink->setTextFormat(Qt::RichText);
    m_ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                               | Qt::LinksAccessibleByKeyboard);
    m_ui->lblFileLink->setOpenExternalLinks(true);

    QPushButton *cancel = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    QPushButton *ok = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(false);
    ok->setAutoDefault(false);
    cancel->setDefault(true);
    cancel->setText(tr("Close"));
    ok->setText(m_afterPrintMode ? tr("E-Delivery") : tr("Request E-Signature"));

    m_ui->lblDelivery->setVisible(m_afterPrintMode != 0);
    m_ui->lblSignature->setVisible(m_afterPrintMode == 0);
}

DlgInkvaultAfterPrint::~DlgInkvaultAfterPrint()
{
    delete m_ui;
}

void DlgInkvaultAfterPrint::accept()
{
    m_receiverEmail = m_ui->edtToEmail->text();
    if (!m_receiverEmail.isEmpty() && checkEmail(m_receiverEmail.toUtf8())) {
        QDialog::accept();
        return;
    }
    messageHook()->warning(this, tr("Warnings"), tr("Please make sure receiver's email is not empty and valid."));
}
