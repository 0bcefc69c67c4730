#include "PendingServices.h"

#include <QMainWindow>
#include <QStatusBar>

#include "PrintTypeTables.h"
#include "TabWndApp.h"

void showNotAvailable(QMainWindow *window, const QString &what)
{
    if (window)
        window->statusBar()->showMessage(QObject::tr("%1 is not available yet").arg(what));
}

namespace {
void sayNotAvailable(const QString &what)
{
    TabWndApp *app = TabWndApp::instance();
    showNotAvailable(qobject_cast<QMainWindow *>(app ? app->mainWindow() : nullptr), what);
}

PendingServices defaults()
{
    PendingServices s;
    s.taxDataDialog = [](int kind, const QString &, Form_Return *, QWidget *) {
        sayNotAvailable(kind == 1 ? QObject::tr("Auto-Fill My Return")
                                  : QObject::tr("The notice of assessment download"));
    };
    s.generatePrintFiles = [](bool testFile) { generatePrintFiles(testFile); };
    s.taxPlanning = [](FamilyTaxData &, QWidget *) { sayNotAvailable(QObject::tr("Tax planning")); };
    s.shareableAmountsWizard = [](const WizardSpec &spec, DataShareAmtDlg &, FamilyTaxData &, QWidget *) {
        sayNotAvailable(spec.title);
        return 0;
    };
    s.shareAmountsBetweenSpouses = [](FamilyTaxData &, DataShareAmtDlg &) {
        sayNotAvailable(QObject::tr("Sharing amounts between spouses"));
    };
    s.optimizeDialog = [](FamilyTaxData &, DataShareAmtDlg &, QWidget *, double &) {
        sayNotAvailable(QObject::tr("Optimizing"));
        return 0;
    };
    s.checkRefileAllowed = [](FamilyTaxData &, int, QList<CString> &) {
        sayNotAvailable(QObject::tr("The Re-File check"));
    };
    return s;
}
} // namespace

PendingServices &pendingServices()
{
    static PendingServices s = defaults();
    return s;
}

void resetPendingServices()
{
    pendingServices() = defaults();
}
