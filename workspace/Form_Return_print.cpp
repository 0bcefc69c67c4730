// Printing one form and asking the e-signature service for a form's status.
// Both belong to the printing and e-signature work that comes with its own
// dialogs; until then each tells the user in the status bar.
#include "Form_Return.h"

#include <QStatusBar>

#include "MainWindow.h"

int Form_Return::printOneForm(int formType, CTaxData_Form *form)
{
    Q_UNUSED(formType)
    Q_UNUSED(form)
    if (m_mainWindow)
        m_mainWindow->statusBar()->showMessage(tr("Printing a single form is not available yet"));
    return -1;
}

int Form_Return::querySignatureStatus(int formType)
{
    Q_UNUSED(formType)
    if (m_mainWindow)
        m_mainWindow->statusBar()->showMessage(tr("The e-signature status is not available yet"));
    return -1;
}

int Form_Return::printReturn()
{
    notAvailable(tr("Printing the return"));
    return -1;
}

int Form_Return::fileT1135Online()
{
    notAvailable(tr("Filing the T1135 online"));
    return -1;
}

void Form_Return::notAvailable(const QString &what)
{
    if (m_mainWindow)
        m_mainWindow->statusBar()->showMessage(tr("%1 is not available yet").arg(what));
}
