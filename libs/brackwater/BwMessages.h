#pragma once
// Message boxes, questions, input prompts and link boxes of the common
// library.  Every one of them goes through one replaceable hook, so that a
// batch run can answer without a window and tests can script the answers.
#include <functional>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include "CString.h"

class QWidget;

// What a message box does.  The title and the text are already final.
class CMessageHook
{
public:
    virtual ~CMessageHook();
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) = 0;
    // One-line prompt; false when cancelled.  value carries the preset in and
    // the answer out.
    virtual bool input(QWidget *parent, const QString &title, const QString &text, QString &value,
                       QLineEdit::EchoMode echo) = 0;
    // Information with one clickable address (may be empty).
    virtual void linkBox(QWidget *parent, const QString &title, const QString &text, const QString &link) = 0;
};

// Real boxes: QMessageBox and QInputDialog.
class CInteractiveMessageHook : public CMessageHook
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    bool input(QWidget *parent, const QString &title, const QString &text, QString &value,
               QLineEdit::EchoMode echo) override;
    void linkBox(QWidget *parent, const QString &title, const QString &text, const QString &link) override;
};

// For runs without a user: every box is written to stderr and to the log
// function, questions answer No and prompts count as cancelled.
class CNonInteractiveMessageHook : public CMessageHook
{
public:
    using LogFunction = std::function<void(const QString &)>;
    void setLogFunction(LogFunction f) { m_log = std::move(f); }

    void information(QWidget *parent, const QString &title, const QString &text) override;
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    bool input(QWidget *parent, const QString &title, const QString &text, QString &value,
               QLineEdit::EchoMode echo) override;
    void linkBox(QWidget *parent, const QString &title, const QString &text, const QString &link) override;

private:
    void emitLine(const QString &kind, const QString &title, const QString &text);
    LogFunction m_log;
};

// Installs hook (nullptr: the interactive default) and returns the previous
// one.  The hook is not owned.
CMessageHook *setMessageHook(CMessageHook *hook);
// Never null.
CMessageHook *messageHook();

// Product title of an edition: "Wrenfold 2024 for NetFile" when the edition's
// bit of value 2 is set, else "Wrenfold 2024 for EFile".
void gMsgGetTitle(unsigned char edition, CString &title);
// Information box titled with the edition's product title.
void gMsgInformation(unsigned char edition, const CString &text, QWidget *parent = nullptr);
// Yes/No question titled with the edition's product title; the button answered.
QMessageBox::StandardButton gMsgQuestion(unsigned char edition, const CString &text, QWidget *parent = nullptr);

// Yes/No box made of numbered lines; exec() gives 1 for Yes, 0 otherwise.
class CYesNoContinueDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CYesNoContinueDlg(const QString &title, QWidget *parent = nullptr);
    // Plain Yes/No warning: true on Yes.
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &text);

    void setMsg(int line, const QString &text, bool bold = false);
    void setLinkMsg(int line, const QString &text, const QString &link);
    QString composedText() const;
    int exec() override;

private:
    QString m_title;
    QStringList m_lines;
};

// One-line input with a heading and up to four message lines (0 to 3).
// exec() gives QDialog::Accepted when the user confirmed.
class dlgGeneralInput : public QDialog
{
    Q_OBJECT
public:
    explicit dlgGeneralInput(const QString &heading, QWidget *parent = nullptr);
    void setMsg(int line, const QString &text);
    // Masked for passwords; normal by default.
    void setEchoMode(QLineEdit::EchoMode mode) { m_echo = mode; }
    void setInput(const QString &value) { m_input = value; }
    QString getInput() const { return m_input; }
    int exec() override;

private:
    QString m_heading;
    QString m_lines[4];
    QString m_input;
    QLineEdit::EchoMode m_echo = QLineEdit::Normal;
};

// Information page: a title, two texts and a clickable link.
class DlgMsgWithLink : public QDialog
{
    Q_OBJECT
public:
    explicit DlgMsgWithLink(const QString &title, QWidget *parent = nullptr);
    void setMsg1(const QString &text) { m_msg1 = text; }
    void setMsg2(const QString &text) { m_msg2 = text; }
    void setLink(const QString &address) { m_link = address; }
    int exec() override;

private:
    QString m_title, m_msg1, m_msg2, m_link;
};
