// The return view's requests to the e-signature service.  Only the filing
// report's own checks are here yet; the requests themselves come with the
// service client, and until then each says so in the status bar.
#include "Form_Return.h"

#include "MainWindow.h"
#include "PendingServices.h"
#include "TabWndApp.h"

int Form_Return::querySignatureStatus(int formType)
{
    Q_UNUSED(formType)
    showNotAvailable(m_mainWindow, tr("The e-signature status"));
    return -1;
}

int Form_Return::reportFiling(int formCode, bool accepted, const QString &confirmationCode,
                              const QString &filingMessage)
{
    Q_UNUSED(formCode)
    Q_UNUSED(accepted)
    Q_UNUSED(confirmationCode)
    Q_UNUSED(filingMessage)
    TabWndApp *app = TabWndApp::instance();
    if (!app || !app->config().FilingReport)
        return 0;
    if (app->config().InkvaultEmail.IsEmpty() || app->config().InkvaultPswd.IsEmpty()) {
        showInformation(tr("Enter Inkvault points email/password in preference, they are used for filing report."),
                        nullptr);
        return -1;
    }
    showNotAvailable(m_mainWindow, tr("The filing report"));
    return -100;
}

void Form_Return::sendForEDelivery(int formCode, const QString &receiverEmail, const QString &sin,
                                   const QString &firstName, const QString &pdfPath)
{
    Q_UNUSED(formCode)
    Q_UNUSED(receiverEmail)
    Q_UNUSED(sin)
    Q_UNUSED(firstName)
    Q_UNUSED(pdfPath)
    showNotAvailable(m_mainWindow, tr("E-delivery"));
}

int Form_Return::fetchCustomizedClientLetter(const QString &pdfFolder, const QString &xmlFolder)
{
    Q_UNUSED(pdfFolder)
    Q_UNUSED(xmlFolder)
    showNotAvailable(m_mainWindow, tr("Fetching the client letter"));
    return -1;
}
