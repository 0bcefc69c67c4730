/*
 * Supplies the default action behind each dialog entry and keeps the one table through which they
 * are called. The table is built on first use and handed out by reference, so a replaced member
 * stays in force until resetDialogEntryPoints puts the defaults back. The dialog entries build
 * their dialog on the stack and run it through bwExec, so they return only after it has ended.
 */
#include "DialogEntryPoints.h"

#include <QMainWindow>
#include <QSqlDatabase>
#include <QStatusBar>

#include "BwChoosers.h"
#include "BwWaitCursor.h"
#include "DataShareAmtDlg.h"
#include "DlgTDDMain.h"
#include "DlgOptimizeReturn.h"
#include "DlgTaxPlanning.h"
#include "FamilyTaxData.h"
#include "FilingEligibility.h"
#include "Form_Return.h"
#include "PrintTypeTables.h"
#include "ShareAmtDlg_tab1.h"
#include "TabWndApp.h"
#include "TddReturnView.h"
#include "WizardBase.h"

void showNotAvailable(QMainWindow *window, const QString &what)
{
    if (window)
        window->statusBar()->showMessage(QObject::tr("%1 is not available yet").arg(what));
}

namespace {
// The return view as the download dialog sees it: its tree rebuilt after an
// Auto-Fill import.
class ReturnViewTree : public TddReturnView
{
public:
    explicit ReturnViewTree(Form_Return *view) : m_view(view) {}
    void refreshTree(bool rebuildForms, bool rebuildSlips) override { m_view->refreshTree(rebuildForms, rebuildSlips); }

private:
    // Not owned; the view must outlive this adapter.
    Form_Return *m_view;
};

DialogEntryPoints defaults()
{
    DialogEntryPoints s;
    s.taxDataDialog = [](int kind, const QString &sin, Form_Return *view, QWidget *parent) {
        // The handle of Qt's default connection. The dialog gets a pointer to this local, which
        // lives until the lambda returns.
        QSqlDatabase db = QSqlDatabase::database();
        ReturnViewTree tree(view);
        // Without a view the dialog gets null for both family and tree, so the adapter's null
        // m_view is never followed.
        DlgTDDMain dlg(kind, &db, CString(sin), view ? view->family() : nullptr, view ? &tree : nullptr, parent);
        bwExec(&dlg);
    };
    // The call inside the lambda reaches the free function, not the member of the same name.
    s.generatePrintFiles = [](bool testFile) { generatePrintFiles(testFile); };
    s.taxPlanning = [](FamilyTaxData &scratch, QWidget *parent) {
        DlgTaxPlanning dlg(&scratch, parent);
        bwExec(&dlg);
    };
    s.shareableAmountsWizard = [](const WizardSpec &spec, DataShareAmtDlg &amounts, FamilyTaxData &family,
                                  QWidget *parent) {
        WizardBase wizard(parent, spec.title);
        // The page has the wizard as parent and is deleted with it.
        wizard.addPage(new ShareAmtDlg_tab1(&amounts, &family, &wizard));
        wizard.initUI(spec.width, spec.height);
        if (!spec.finishText.isEmpty())
            wizard.setButtonText(QWizard::FinishButton, spec.finishText);
        return bwExec(&wizard) == QDialog::Accepted ? 1 : 0;
    };
    s.shareAmountsBetweenSpouses = [](FamilyTaxData &scratch, DataShareAmtDlg &amounts) {
        // Declared first, so it lives until the sharing has finished.
        BwWaitCursor wait;
        scratch.shareAmountsBetweenSpouses(amounts);
    };
    s.optimizeDialog = [](FamilyTaxData &scratch, DataShareAmtDlg &amounts, QWidget *parent, double &pensionSplit) {
        DlgOptimizeReturn dlg(&scratch, &amounts, parent);
        const int result = bwExec(&dlg);
        // With another result pensionSplit keeps the value the caller gave it.
        if (result == 1)
            pensionSplit = dlg.bestPensionSplit();
        return result;
    };
    s.checkRefileAllowed = [](FamilyTaxData &family, int mode, QList<CString> &messages) {
        checkRefileAllowed(family, static_cast<unsigned>(mode), messages);
    };
    return s;
}
} // namespace

DialogEntryPoints &dialogEntryPoints()
{
    // Built at the first call, so use during start-up does not depend on the order in which files
    // initialise their statics.
    static DialogEntryPoints s = defaults();
    return s;
}

void resetDialogEntryPoints()
{
    // Assigns into the existing object: references taken earlier stay valid and see the defaults
    // again.
    dialogEntryPoints() = defaults();
}
