#pragma once
// Dialogs and services that the return commands open from other interface
// folders, reached through one replaceable entry each: the defaults run the
// real dialogs, and tests put a scripted double in their place.
#include <functional>
#include <QList>
#include <QString>

#include "CString.h"

class DataShareAmtDlg;
class FamilyTaxData;
class Form_Return;
class QMainWindow;
class QWidget;

// What a wizard of one page is set up with.
struct WizardSpec
{
    QString title;
    int width = 0;
    int height = 0;
    QString finishText; // empty: the wizard's own
};

struct DialogEntryPoints
{
    // The Auto-Fill (kind 1) or notice-of-assessment (kind 2) download dialog,
    // over the application's database, for the SIN and the view (may be null).
    std::function<void(int kind, const QString &sin, Form_Return *view, QWidget *parent)> taxDataDialog;
    // The developer's print-file generator; answer: the user said Yes.
    std::function<void(bool answer)> generatePrintFiles;
    // The what-if planning dialog over a scratch family.
    std::function<void(FamilyTaxData &scratch, QWidget *parent)> taxPlanning;
    // The shareable-amounts wizard; non-zero when accepted.
    std::function<int(const WizardSpec &spec, DataShareAmtDlg &amounts, FamilyTaxData &family, QWidget *parent)>
        shareableAmountsWizard;
    // The spouse optimiser over the scratch family.
    std::function<void(FamilyTaxData &scratch, DataShareAmtDlg &amounts)> shareAmountsBetweenSpouses;
    // The optimisation dialog: 1 through "Set T1032 and Close" (pensionSplit
    // then holds the split it settled on), 0 when closed.
    std::function<int(FamilyTaxData &scratch, DataShareAmtDlg &amounts, QWidget *parent, double &pensionSplit)>
        optimizeDialog;
    // The Re-File checks of the current person; messages appended.
    std::function<void(FamilyTaxData &family, int mode, QList<CString> &messages)> checkRefileAllowed;
};

// The one set of the program; members may be replaced, never left empty.
DialogEntryPoints &dialogEntryPoints();
// Restores every default.
void resetDialogEntryPoints();

// Says in window's status bar that what is not part of this build yet
// (nothing without a window).
void showNotAvailable(QMainWindow *window, const QString &what);
