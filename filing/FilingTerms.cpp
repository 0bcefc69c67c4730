#include "FilingTerms.h"

#include <QGuiApplication>

#include "BwChoosers.h"
#include "BwWaitCursor.h"
#include "CFilingResult.h"
#include "DlgFilingTerm.h"
#include "NetfileRequests.h"
#include "NetfileService.h"
#include "TabWndApp.h"

const char *const kRefileTermsPage =
    "https://www.canada.ca/en/revenue-agency/services/e-services/"
    "e-services-individuals/netfile-overview/refile-terms-conditions-privacy-notice.html";

int confirmNetfileTerms(int *agreement, bool refile, QWidget *parent)
{
    CFilingResult result(0);
    int rc = 0;
    {
        // Only the request runs under the wait cursor, never the dialog.
        BwWaitCursor wait;
        rc = requestNetfileTerms(&result, refile);
    }
    if (rc != 0) {
        showInformation(QString::asprintf("Msg: %s; Code: %d.", result.errorText.toUtf8().constData(), rc), nullptr);
        return rc;
    }

    initNetTemplates();
    DlgFilingTerm dlg(refile ? 1 : 0, parent);
    // The answer's link target travels in errorText, its text in
    // confirmationNumber.
    const QString link = refile ? QString::fromLatin1(kRefileTermsPage) : QString(result.errorText);
    dlg.setTerms(result.message, link, result.confirmationNumber, QStringLiteral(":/net/net/netfileterm.txt"));
    if (bwExec(&dlg) == QDialog::Accepted) {
        *agreement = 1;
        return 0;
    }
    *agreement = 2;
    return 10;
}
