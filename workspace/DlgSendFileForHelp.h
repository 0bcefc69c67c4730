#pragma once
// Sending a return file to the maker's support: the dialog that asks for the
// user's e-mail address and a short message, and the command around it (the
// upload itself: SupportUpload.h).
#include "BwClock.h"
#include <QDialog>
#include <QString>

class Form_Return;

namespace Ui {
class DlgSendFileForHelp;
}

class DlgSendFileForHelp : public QDialog
{
    Q_OBJECT
public:
    explicit DlgSendFileForHelp(QWidget *parent);
    ~DlgSendFileForHelp() override;

    QString email() const { return m_email; }
    QString message() const { return m_message; }
    Ui::DlgSendFileForHelp *ui() const { return m_ui; }

public slots:
    // Closes only with an address the whole of which matches the pattern.
    void accept() override;

private:
    QString m_email;
    QString m_message;
    Ui::DlgSendFileForHelp *m_ui;
};

// A second, looser syntax check of an e-mail address (whole text).
bool isValidEmailAddress(const QString &text);

// The whole command on the return shown in view: commit, ask, upload, tell.
// host: the product web server.
void sendReturnFileForHelp(Form_Return *view, QWidget *parent, const QString &host,
                           const QDateTime &when = BwClock::now());
