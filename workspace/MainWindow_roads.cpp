// New, open, import and couple roads; every one ends in a new return view.
#include "MainWindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include "Form_Return.h"

bool MainWindow::canOpenAnotherReturn()
{
    return m_openReturns < 2;
}

int MainWindow::openReturnInTab(const QFileInfo *fileInfo, FamilyTaxData *family)
{
    Q_UNUSED(fileInfo)
    Q_UNUSED(family)
    notAvailable(tr("Opening a return"));
    return 0;
}

void MainWindow::openReturnFile(const QString &path)
{
    Q_UNUSED(path)
    notAvailable(tr("Opening a return file"));
}

int MainWindow::importPriorYearFile(const QString &path)
{
    Q_UNUSED(path)
    notAvailable(tr("Importing a prior-year return"));
    return 0;
}

void MainWindow::actionNewReturn()
{
    notAvailable(tr("The new-return wizard"));
}

void MainWindow::actionOpenReturn()
{
    notAvailable(tr("Opening a return file"));
}

void MainWindow::on_actionImport_Prior_Year_s_Return_triggered()
{
    notAvailable(tr("Importing a prior-year return"));
}
