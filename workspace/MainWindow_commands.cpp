// Commands on the open return, preferences and the background colour.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QColor>
#include <QStatusBar>

#include "BwChoosers.h"
#include "BwUtils.h"
#include "CT1AppConfig.h"
#include "Edition.h"
#include "DialogEntryPoints.h"
#include "Form_Return.h"
#include "PersonValueId.h"
#include "PreferenceDlg.h"
#include "TabWndApp.h"
#include "TaxEnums.h"

Form_Return *MainWindow::committedView()
{
    if (m_openReturns == 0)
        return nullptr;
    Form_Return *view = currentReturnView();
    if (!view)
        return nullptr;
    view->commitCurrentPage();
    return view;
}

void MainWindow::removeSelectedItem()
{
    if (Form_Return *view = currentReturnView()) {
        view->commitCurrentPage();
        view->removeSelectedEntry();
    }
}

void MainWindow::openTaxDataDialog(bool autoFill)
{
    // The SIN of the person shown; no page is committed for a download.
    CString sin;
    Form_Return *view = currentReturnView();
    if (view)
        view->getStringValue(VALUE_SIN, sin);
    dialogEntryPoints().taxDataDialog(autoFill ? 1 : 2, sin, view, this);
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dlg(this);
    bwExec(&dlg);
}

// Inert: nothing in this edition sets a return up for re-filing.
void MainWindow::on_actionSet_Return_for_ReFile_triggered() {}
void MainWindow::on_actionUn_set_Return_for_ReFile_triggered() {}

void MainWindow::on_actionAuto_Fill_AFR_triggered()
{
    openTaxDataDialog(true);
    updateTitleAndActions();
}

void MainWindow::on_actionExpress_NOA_triggered()
{
    openTaxDataDialog(false);
}

void MainWindow::on_actionChange_Tax_Province_triggered()
{
    if (Form_Return *view = committedView())
        view->changeProvince();
}

void MainWindow::on_actionDe_Couple_Return_1to2_triggered()
{
    if (Form_Return *view = committedView())
        view->decoupleReturn();
}

void MainWindow::on_actionRemove_Selected_Slip_triggered()
{
    if (m_openReturns > 0)
        removeSelectedItem();
}

void MainWindow::on_actionRemove_Selected_Form_Schedule_triggered()
{
    if (m_openReturns > 0)
        removeSelectedItem();
}

void MainWindow::on_actionShare_slip_with_spouse_triggered()
{
    if (Form_Return *view = committedView())
        view->shareSelectedSlip();
}

void MainWindow::on_actionUn_share_slip_with_spouse_triggered()
{
    if (Form_Return *view = committedView())
        view->unshareSelectedSlip();
}

void MainWindow::on_actionShare_Form_to_Spouse_triggered()
{
    if (Form_Return *view = committedView())
        view->shareSelectedForm();
}

void MainWindow::on_actionUn_share_form_with_spouse_triggered()
{
    if (Form_Return *view = committedView())
        view->unshareSelectedForm();
}

void MainWindow::onAdd_a_tax_note()
{
    if (Form_Return *view = committedView())
        view->addNote();
}

void MainWindow::onSlipSummary()
{
    if (Form_Return *view = committedView())
        view->showSlipSummary();
}

namespace {
void addSlipTo(Form_Return *view, int code)
{
    if (view)
        view->addSlip(code);
}
} // namespace

void MainWindow::on_actionAdd_T4_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4);
}
void MainWindow::on_actionAdd_T4A_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4A);
}
void MainWindow::on_actionAdd_T4A_P_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4AP);
}
void MainWindow::on_actionAdd_T4RSP_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4RSP);
}
void MainWindow::on_actionAdd_T4E_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4E);
}
void MainWindow::on_actionAdd_T4A_OAS_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4AOAS);
}
void MainWindow::on_actionAdd_T4RIF_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4RIF);
}
void MainWindow::on_actionAdd_T5_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T5);
}
void MainWindow::on_actionAdd_T3_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T3);
}
void MainWindow::on_actionAdd_T5003_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T5003);
}
void MainWindow::on_actionAdd_T5007_triggered()
{
    addSlipTo(committedView(), SLIP_T5007);
}
void MainWindow::on_actionAdd_T5013_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T5013);
}
void MainWindow::on_actionAdd_T4PS_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4PS);
}
void MainWindow::on_actionAdd_T4A_RCA_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T4ARCA);
}
void MainWindow::on_actionAdd_T5006_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T5006);
}
void MainWindow::on_actionAdd_RC62_slip_triggered()
{
    addSlipTo(committedView(), SLIP_RC62);
}
void MainWindow::on_actionAdd_RC210_slip_triggered()
{
    addSlipTo(committedView(), SLIP_RC210);
}
void MainWindow::on_actionAdd_Manitoba_shelter_benefit_slip_triggered()
{
    addSlipTo(committedView(), SLIP_MB_SHELTER_ASSIST);
}
void MainWindow::on_actionAdd_PRPP_slip_triggered()
{
    addSlipTo(committedView(), SLIP_PRPP);
}
void MainWindow::on_actionAdd_T1204_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T1204);
}
void MainWindow::on_actionAdd_NR4_slip_triggered()
{
    addSlipTo(committedView(), SLIP_NR4);
}
void MainWindow::on_actionAdd_T2202_slip_triggered()
{
    addSlipTo(committedView(), SLIP_T2202);
}
void MainWindow::onAddSlip_T4FHSA()
{
    addSlipTo(committedView(), SLIP_T4FHSA);
}

void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    if (Form_Return *view = committedView())
        view->addForm();
}

void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    if (Form_Return *view = committedView())
        view->arrangeForms();
}

void MainWindow::on_actionBackground_Color_triggered()
{
    const QColor colour = bwColour(nullptr, QColor());
    if (!colour.isValid())
        return;
    // Stored with the other settings when the program closes.
    m_app->config().BKColor = colour.name();
    if (m_openReturns > 0) {
        if (Form_Return *view = currentReturnView()) {
            view->commitCurrentPage();
            view->applyAppearance();
        }
    }
}

void MainWindow::on_actionTax_Planning_triggered()
{
    if (Form_Return *view = committedView())
        view->openTaxPlanning();
}

void MainWindow::on_actionOptimize_triggered()
{
    if (Form_Return *view = committedView())
        view->optimiseCouple();
}

void MainWindow::on_actionValidate_Return_triggered()
{
    if (Form_Return *view = committedView())
        view->runValidation(g_editionCode, true, false);
}

void MainWindow::on_actionInternetFiling_triggered()
{
    showInformation(tr("NetFile/EFile is not allowed by this version of software."), this);
}

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    Form_Return *view = committedView();
    if (!view)
        return;
    if (!makeFolderExists(m_app->config().RetPdfPath)) {
        showInformation(tr("Wrenfold cannot open or create the file folder for printable tax form (.pdf) file."), this);
        return;
    }
    view->printReturn();
}

// The page is committed; nothing is submitted from this edition.
void MainWindow::on_actionSubmit_E_Auth_former_T1013_triggered()
{
    committedView();
}

void MainWindow::on_actionSubmit_PAD_Pre_authorized_Debit_triggered()
{
    committedView();
}

void MainWindow::on_actionFile_T1135_Online_triggered()
{
    Form_Return *view = committedView();
    if (!view)
        return;
    if (!makeFolderExists(m_app->runPath())) {
        showInformation(tr("NetFile/EFile cannot be created and saved into the folder, please check firewall and "
                           "anti-virus software settings to unblock Wrenfold."),
                        this);
        return;
    }
    view->fileT1135Online();
}

void MainWindow::on_actionSend_T183_for_E_Signature_triggered()
{
    if (Form_Return *view = committedView())
        view->printOneForm(FORM_T183, nullptr);
}

void MainWindow::on_actionSend_E_Auth_for_E_Signature_triggered()
{
    if (Form_Return *view = committedView())
        view->printOneForm(FORM_T1013, nullptr);
}

void MainWindow::actionGeneratePrintFiles()
{
    dialogEntryPoints().generatePrintFiles(askQuestion(tr("Creat test data file?"), this));
}
