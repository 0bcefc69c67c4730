#pragma once
// Sending a return file to the maker's support: the dialog that asks for the
// user's e-mail address and a short message, and the upload itself.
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

// "MMddHHmm-" of when, then the file's own name.
QString supportUploadName(const QString &fileName, const QDateTime &when);

// Posts the file with the address and the message to the support page of
// host.  True only when the server took it (a 2xx status); every other
// outcome, a thrown client error included, is false.
bool uploadFileForHelp(const QString &host, const QString &filePath, const QString &email, const QString &message,
                       const QDateTime &when);

// The whole command on the return shown in view: commit, ask, upload, tell.
// host: the product web server.
void sendReturnFileForHelp(Form_Return *view, QWidget *parent, const QString &host,
                           const QDateTime &when = BwClock::now());
