// Commands on the open return, preferences and the background colour.
#include "MainWindow.h"

#include <QFileInfo>
#include <QStatusBar>

#include "Form_Return.h"

void MainWindow::removeSelectedItem()
{
    notAvailable(tr("Removing an entry"));
}

void MainWindow::openTaxDataDialog(bool autoFill)
{
    Q_UNUSED(autoFill)
    notAvailable(tr("The download dialog"));
}

void MainWindow::on_actionPreference_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionSet_Return_for_ReFile_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionUn_set_Return_for_ReFile_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAuto_Fill_AFR_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionExpress_NOA_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionChange_Tax_Province_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionDe_Couple_Return_1to2_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionRemove_Selected_Slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionRemove_Selected_Form_Schedule_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionShare_slip_with_spouse_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionUn_share_slip_with_spouse_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionShare_Form_to_Spouse_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionUn_share_form_with_spouse_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::onAdd_a_tax_note()
{
    notAvailable(tr("This command"));
}

void MainWindow::onSlipSummary()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4A_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4A_P_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4RSP_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4E_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4A_OAS_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4RIF_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T5_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T3_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T5003_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T5007_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T5013_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4PS_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T4A_RCA_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T5006_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_RC62_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_RC210_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_Manitoba_shelter_benefit_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_PRPP_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T1204_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_NR4_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_T2202_slip_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::onAddSlip_T4FHSA()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionBackground_Color_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionTax_Planning_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionOptimize_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionValidate_Return_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionInternetFiling_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionSubmit_E_Auth_former_T1013_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionSubmit_PAD_Pre_authorized_Debit_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionFile_T1135_Online_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionSend_T183_for_E_Signature_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionSend_E_Auth_for_E_Signature_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::actionGeneratePrintFiles()
{
    notAvailable(tr("This command"));
}
