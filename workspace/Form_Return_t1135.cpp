// Filing the T1135 online.  It comes with its own dialogs; until then the
// command tells the user in the status bar.
#include "Form_Return.h"

#include "MainWindow.h"
#include "PendingServices.h"

int Form_Return::fileT1135Online()
{
    showNotAvailable(m_mainWindow, tr("Filing the T1135 online"));
    return -1;
}
