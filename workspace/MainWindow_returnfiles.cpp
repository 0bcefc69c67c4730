// Finding return files, coupling two return files, sending a return file.
#include "MainWindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include "Form_Return.h"

void MainWindow::on_actionFind_Return_Files_triggered()
{
    notAvailable(tr("Finding return files"));
}

void MainWindow::on_actionCouple_Returns_2to1_triggered()
{
    notAvailable(tr("Coupling two returns"));
}

void MainWindow::onSendReturnFile()
{
    notAvailable(tr("Sending a return file"));
}
