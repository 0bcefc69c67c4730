// Printing the return, or one form of it, to a PDF: the view asks for the
// options, runs the print job (PrintJob.h), shows its result and offers the
// PDF for e-delivery afterwards.
#include "Form_Return.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "BwChoosers.h"
#include "BwMessageHook.h"
#include "BwUtils.h"
#include "PrintJob.h"
#include "DlgInkvaultAfterPrint.h"
#include "DlgPrintOption_Info.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "FormTables.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "PersonValueId.h"
#include "PrintChoices.h"
#include "ReturnFile.h"
#include "TabWndApp.h"

bool &Form_Return::clientLetterFetched()
{
    static bool fetched = false;
    return fetched;
}

Form_Return::EDeliverySender &Form_Return::eDeliverySender()
{
    static EDeliverySender send = [](Form_Return &view, int formCode, const QString &receiverEmail, const QString &sin,
                                     const QString &firstName, const QString &pdfPath) {
        view.sendForEDelivery(formCode, receiverEmail, sin, firstName, pdfPath);
    };
    return send;
}

int Form_Return::printOneForm(int formType, CTaxData_Form *form)
{
    if (!m_family)
        return -1;
    ReturnEntry *entry = nullptr;
    // A page hands its own object; the menu commands look the form up.
    if (form && m_family->currentPerson()) {
        for (ReturnEntry *e : m_family->currentPerson()->forms())
            if (e->object == form)
                entry = e;
    }
    if (!entry)
        entry = m_family->findFormEntry(formType, 0, false);
    if (!entry) {
        const char *name = formType > 0 && formType <= FORM_CODE_LAST ? Global_Forms_Info[formType].name : "";
        showInformation(tr("Form[%1] is not in the tax return.").arg(QString::fromUtf8(name)), nullptr);
        return -1;
    }
    CString pdfPath;
    generatePdf(0, 0, formType, entry->id, 0, &pdfPath);
    return 0;
}

int Form_Return::printReturn()
{
    if (!m_family)
        return -1;
    if (runValidation(g_editionCode, false, true) > 0
        && !askQuestion(tr("Do you still want to generate the printable file? Click 'Yes' button to continue print."),
                        this))
        return 0;

    DlgPrintOption_Info options(true, this);
    if (bwExec(&options) != QDialog::Accepted)
        return 0;
    const PrintChoices &choices = PrintChoices::instance();
    if (choices.condensed == 1) {
        generatePdf(1, 0, 0, 0, 0, nullptr);
        return 0;
    }

    const CT1AppConfig &cfg = TabWndApp::instance()->config();
    if (cfg.CustomizedClientLetter && !clientLetterFetched()) {
        if (fetchCustomizedClientLetter(cfg.PDFPATH, cfg.XMLPATH) == 100)
            showInformation(tr("Customized client letter is deployed!"), this);
        // Asked once a run, whatever the answer.
        clientLetterFetched() = true;
    }

    const int flags = choices.optionFlags();
    int category = 0, formType = 0, formId = 0;
    if (choices.currentFormOnly == 1) {
        int kind = FolderView::SelNone, type = 0, key = 0;
        folderView()->selectedEntry(kind, type, key);
        category = kind;
        formType = type;
        formId = kind == FolderView::SelForm ? key : 0;
    }
    if (cfg.MODEDEBUG && cfg.EnableGenPrint)
        showInformation(
            QStringLiteral("print category - %3 formtype %1 formid %2").arg(formType).arg(formId).arg(category), this);

    CString pdfPath;
    generatePdf(0, category, formType, formId, flags, &pdfPath);
    return 0;
}

void Form_Return::generatePdf(int printMode, int category, int formType, int formId, int optionFlags, CString *pdfPath)
{
    const CT1AppConfig &cfg = TabWndApp::instance()->config();
    PrintOptions options;
    options.printMode = printMode;
    options.category = category;
    options.formId = formId;
    options.optionFlags = optionFlags;
    options.pdfFolderSameAsReturn = cfg.PdfPathSameAsRet;
    options.pdfFolder = cfg.RetPdfPath;
    CString returnPath;
    if (hasFileName())
        filePath(returnPath);
    // The view's own save: it also keeps the saved copy, the selection and
    // the recent-files row.
    PrintJob job(*m_family, returnPath,
                 [this](CString &path, bool backupAllowed) { return writeReturnFile(path, backupAllowed); });
    const PrintRun run = job.run(options);
    if (run.savedAfterRecalc)
        refreshOpenPages();

    switch (run.status) {
    case PrintStatus::Printed: break;
    case PrintStatus::EngineNotStarted:
    case PrintStatus::NotSavedYet:
    case PrintStatus::EmptyPdf: showInformation(run.text(), nullptr); return;
    case PrintStatus::SaveFailed:
        showInformation(MainWindow::saveFailedText(run.returnPath, m_lastWriteError), m_mainWindow);
        return;
    case PrintStatus::NoFolder: messageHook()->information(nullptr, tr("Wrenfold 2020"), run.text()); return;
    case PrintStatus::NoDescriptions:
    case PrintStatus::EngineFailed: showInformation(run.text(), this); return;
    }

    if (pdfPath)
        *pdfPath = QDir::toNativeSeparators(run.pdfPath);
    const QString link = QUrl::fromLocalFile(QFileInfo(run.pdfPath).absoluteFilePath()).toString();
    CString sin, email;
    m_family->getStringValue(VALUE_SIN, sin);
    m_family->getStringValue(VALUE_EMAIL, email);
    DlgInkvaultAfterPrint after(1, link, email, this);
    after.setWindowTitle(tr("Generate Printable Return File"));
    if (bwExec(&after) != QDialog::Accepted)
        return;
    eDeliverySender()(*this, formType, after.receiverEmail(), sin, run.firstName, run.pdfPath);
}
