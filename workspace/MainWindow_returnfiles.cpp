// Finding return files, coupling two return files, sending a return file.
#include "MainWindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include "BwChoosers.h"
#include "CWebInfoUtil.h"
#include "DlgCoupleReturn_tab1.h"
#include "DlgFindFiles.h"
#include "DlgSendFileForHelp.h"
#include "Form_Return.h"
#include "TabWndApp.h"
#include "WizardBase.h"

void MainWindow::on_actionFind_Return_Files_triggered()
{
    if (m_openReturns >= 2) {
        showInformation(tr("Please close a return file to proceed!"), this);
        return;
    }
    CString resultsFile;
    TabWndApp::instance()->auxFilePath(resultsFile, 2);
    DlgFindFiles dlg(tr("Find Return Files"), resultsFile, this);
    bwExec(&dlg);
}

void MainWindow::on_actionCouple_Returns_2to1_triggered()
{
    if (!canOpenAnotherReturn())
        return;
    WizardBase wizard(this, tr("Couple Two Returns Together"));
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setOptions(QWizard::NoBackButtonOnStartPage);
    auto *page = new DlgCoupleReturn_tab1(TabWndApp::instance(), &wizard);
    wizard.addPage(page);
    wizard.initUI(700, 370);
    if (bwExec(&wizard) != QDialog::Accepted)
        return;
    openCoupledReturn(page->firstPath(), page->secondPath());
}

void MainWindow::onSendReturnFile()
{
    Form_Return *view = currentReturnView();
    if (!view)
        return;
    sendReturnFileForHelp(view, this, QString::fromLatin1(CWebInfoUtil::productServerHost()));
}
