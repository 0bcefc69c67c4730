// Save, save-as and close of the current return view.
#include "MainWindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include "Form_Return.h"

int MainWindow::saveReturn(Form_Return *view, bool saveAs)
{
    Q_UNUSED(view)
    Q_UNUSED(saveAs)
    notAvailable(tr("Saving the return"));
    return 0;
}

QString MainWindow::askSaveFileName(Form_Return *view)
{
    Q_UNUSED(view)
    return QString();
}

void MainWindow::actionSaveReturn()
{
    notAvailable(tr("Saving the return"));
}

void MainWindow::on_actionSave_Return_As_triggered()
{
    notAvailable(tr("Saving the return"));
}

void MainWindow::actionCloseReturn()
{
    notAvailable(tr("Closing the return"));
}
