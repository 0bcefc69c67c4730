#include "DlgSendFileForHelp.h"
#include "ui_DlgSendFileForHelp.h"

#include <QGuiApplication>
#include <QRegExp>
#include <regex>

#include "BwWaitCursor.h"
#include "BwChoosers.h"
#include "CString.h"
#include "Form_Return.h"
#include "SupportUpload.h"
#include "TabWndApp.h"

DlgSendFileForHelp::DlgSendFileForHelp(QWidget *parent) : QDialog(parent), m_ui(new Ui::DlgSendFileForHelp)
{
    m_ui->setupUi(this);
}

DlgSendFileForHelp::~DlgSendFileForHelp()
{
    delete m_ui;
}

void DlgSendFileForHelp::accept()
{
    m_email = m_ui->edtEmail->text();
    const QRegExp pattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"), Qt::CaseInsensitive);
    if (!pattern.exactMatch(m_email)) {
        showInformation(tr("please enter a valid email address."), this);
        return;
    }
    m_message = m_ui->edtMsg->toPlainText();
    QDialog::accept();
}

bool isValidEmailAddress(const QString &text)
{
    static const std::regex pattern(R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)", std::regex::ECMAScript);
    return std::regex_match(text.toStdString(), pattern);
}

void sendReturnFileForHelp(Form_Return *view, QWidget *parent, const QString &host, const QDateTime &when)
{
    if (!view)
        return;
    view->commitCurrentPage();
    // The file goes as last saved; edits not saved are not part of it.
    if (!view->hasFileName()) {
        showInformation(QObject::tr("Please save return to a file first."), parent);
        return;
    }
    DlgSendFileForHelp dlg(parent);
    dlg.setWindowTitle(QObject::tr("Send Return File for Help"));
    if (bwExec(&dlg) != QDialog::Accepted || dlg.email().isEmpty())
        return;
    CString path;
    view->filePath(path);
    bool sent = false;
    {
        BwWaitCursor wait;
        sent = uploadFileForHelp(host, QString(path), dlg.email(), dlg.message(), when);
    }
    if (sent)
        showInformation(QObject::tr("file is sent successfully, we will contact you at ") + dlg.email(), parent);
    else
        showInformation(QObject::tr("file is NOT sent, please contact us for solution."), parent);
}
