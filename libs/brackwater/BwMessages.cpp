#include "BwMessages.h"

#include <atomic>
#include <cstdio>
#include <QInputDialog>
#include <QTextStream>

CMessageHook::~CMessageHook() = default;

// ---- interactive default ---------------------------------------------------

void CInteractiveMessageHook::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

void CInteractiveMessageHook::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

QMessageBox::StandardButton CInteractiveMessageHook::question(QWidget *parent, const QString &title,
                                                              const QString &text,
                                                              QMessageBox::StandardButtons buttons,
                                                              QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

bool CInteractiveMessageHook::input(QWidget *parent, const QString &title, const QString &text, QString &value,
                                    QLineEdit::EchoMode echo)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, text, echo, value, &ok);
    if (ok)
        value = answer;
    return ok;
}

void CInteractiveMessageHook::linkBox(QWidget *parent, const QString &title, const QString &text,
                                      const QString &link)
{
    QMessageBox box(QMessageBox::Information, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    QString html = text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    if (!link.isEmpty()) {
        const QString esc = link.toHtmlEscaped();
        html += QStringLiteral("<br><a href=\"%1\">%1</a>").arg(esc);
    }
    box.setText(html);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.exec();
}

// ---- non-interactive -------------------------------------------------------

void CNonInteractiveMessageHook::emitLine(const QString &kind, const QString &title, const QString &text)
{
    const QString line = QStringLiteral("%1 [%2] %3").arg(kind, title, text);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (m_log)
        m_log(line);
}

void CNonInteractiveMessageHook::information(QWidget *, const QString &title, const QString &text)
{
    emitLine(QStringLiteral("Information"), title, text);
}

void CNonInteractiveMessageHook::warning(QWidget *, const QString &title, const QString &text)
{
    emitLine(QStringLiteral("Warning"), title, text);
}

QMessageBox::StandardButton CNonInteractiveMessageHook::question(QWidget *, const QString &title,
                                                                 const QString &text,
                                                                 QMessageBox::StandardButtons,
                                                                 QMessageBox::StandardButton)
{
    emitLine(QStringLiteral("Question (answered No)"), title, text);
    return QMessageBox::No;
}

bool CNonInteractiveMessageHook::input(QWidget *, const QString &title, const QString &text, QString &,
                                       QLineEdit::EchoMode)
{
    emitLine(QStringLiteral("Prompt (cancelled)"), title, text);
    return false;
}

void CNonInteractiveMessageHook::linkBox(QWidget *, const QString &title, const QString &text,
                                         const QString &link)
{
    emitLine(QStringLiteral("Information"), title, link.isEmpty() ? text : text + QLatin1Char(' ') + link);
}

// ---- hook slot -------------------------------------------------------------

namespace {
CInteractiveMessageHook g_defaultHook;
std::atomic<CMessageHook *> g_hook{nullptr};
}

CMessageHook *setMessageHook(CMessageHook *hook)
{
    CMessageHook *prev = g_hook.exchange(hook);
    return prev ? prev : &g_defaultHook;
}

CMessageHook *messageHook()
{
    CMessageHook *h = g_hook.load();
    return h ? h : &g_defaultHook;
}

// ---- edition messages ------------------------------------------------------

void gMsgGetTitle(unsigned char edition, CString &title)
{
    title = (edition & 2) ? CString("Wrenfold 2024 for NetFile") : CString("Wrenfold 2024 for EFile");
}

void gMsgInformation(unsigned char edition, const CString &text, QWidget *parent)
{
    CString title;
    gMsgGetTitle(edition, title);
    messageHook()->information(parent, title, text);
}

QMessageBox::StandardButton gMsgQuestion(unsigned char edition, const CString &text, QWidget *parent)
{
    CString title;
    gMsgGetTitle(edition, title);
    return messageHook()->question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
}

// ---- CYesNoContinueDlg -----------------------------------------------------

CYesNoContinueDlg::CYesNoContinueDlg(const QString &title, QWidget *parent)
    : QDialog(parent), m_title(title)
{
    setWindowTitle(title);
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &text)
{
    return messageHook()->question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void CYesNoContinueDlg::setMsg(int line, const QString &text, bool)
{
    // Lines are few and numbered from 0; refuse absurd numbers rather than
    // growing without bound.
    if (line < 0 || line > 63)
        return;
    while (m_lines.size() <= line)
        m_lines.append(QString());
    m_lines[line] = text;
}

void CYesNoContinueDlg::setLinkMsg(int line, const QString &text, const QString &link)
{
    setMsg(line, link.isEmpty() ? text : text + QLatin1Char(' ') + link);
}

QString CYesNoContinueDlg::composedText() const
{
    QStringList lines = m_lines;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

int CYesNoContinueDlg::exec()
{
    const auto b = messageHook()->question(parentWidget(), m_title, composedText(),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    const int r = (b == QMessageBox::Yes) ? 1 : 0;
    setResult(r);
    return r;
}

// ---- dlgGeneralInput -------------------------------------------------------

dlgGeneralInput::dlgGeneralInput(const QString &heading, QWidget *parent) : QDialog(parent), m_heading(heading)
{
    setWindowTitle(heading);
}

void dlgGeneralInput::setMsg(int line, const QString &text)
{
    if (line >= 0 && line < 4)
        m_lines[line] = text;
}

int dlgGeneralInput::exec()
{
    QStringList lines;
    for (const QString &l : m_lines)
        if (!l.isEmpty())
            lines << l;
    QString value = m_input;
    const bool ok = messageHook()->input(parentWidget(), m_heading, lines.join(QLatin1Char('\n')), value, m_echo);
    if (ok)
        m_input = value;
    const int r = ok ? QDialog::Accepted : QDialog::Rejected;
    setResult(r);
    return r;
}

// ---- DlgMsgWithLink --------------------------------------------------------

DlgMsgWithLink::DlgMsgWithLink(const QString &title, QWidget *parent) : QDialog(parent), m_title(title)
{
    setWindowTitle(title);
}

int DlgMsgWithLink::exec()
{
    QString text = m_msg1;
    if (!m_msg2.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + m_msg2;
    messageHook()->linkBox(parentWidget(), m_title, text, m_link);
    setResult(QDialog::Accepted);
    return QDialog::Accepted;
}
