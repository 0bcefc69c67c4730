// Printing the return and one form.  Both belong to the printing work that
// comes with its own dialogs; until then each tells the user in the status
// bar.
#include "Form_Return.h"

#include "MainWindow.h"
#include "PendingServices.h"

int Form_Return::printOneForm(int formType, CTaxData_Form *form)
{
    Q_UNUSED(formType)
    Q_UNUSED(form)
    showNotAvailable(m_mainWindow, tr("Printing a single form"));
    return -1;
}

int Form_Return::printReturn()
{
    showNotAvailable(m_mainWindow, tr("Printing the return"));
    return -1;
}
