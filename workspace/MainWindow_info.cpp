// Information pages and the report of returns not filed online.
#include "MainWindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include "Form_Return.h"

void MainWindow::on_actionAdd_T5008_slip_triggered()
{
    notAvailable(tr("This information page"));
}

void MainWindow::on_actionFind_Industry_Code_triggered()
{
    notAvailable(tr("This information page"));
}

void MainWindow::on_actionDirect_deposit_form_triggered()
{
    notAvailable(tr("This information page"));
}

void MainWindow::actionAbout()
{
    notAvailable(tr("This information page"));
}

void MainWindow::on_actionUpdate_Wrenfold_triggered()
{
    notAvailable(tr("This information page"));
}

void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered()
{
    notAvailable(tr("This information page"));
}
