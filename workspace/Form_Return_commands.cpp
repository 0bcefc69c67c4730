// Commands on the open return: adding, sharing, removing and ordering forms,
// slips and notes; the slip summary, planning, optimising and validation.
#include "Form_Return.h"

void Form_Return::addForm() { notAvailable(tr("Adding a form")); }
void Form_Return::arrangeForms() { notAvailable(tr("Arranging the forms")); }
void Form_Return::addSlip(int slipCode)
{
    Q_UNUSED(slipCode)
    notAvailable(tr("Adding a slip"));
}
void Form_Return::addNote() { notAvailable(tr("Adding a note")); }
void Form_Return::shareSelectedForm() { notAvailable(tr("Sharing a form")); }
void Form_Return::unshareSelectedForm() { notAvailable(tr("Un-sharing a form")); }
void Form_Return::shareSelectedSlip() { notAvailable(tr("Sharing a slip")); }
void Form_Return::unshareSelectedSlip() { notAvailable(tr("Un-sharing a slip")); }
void Form_Return::removeSelectedEntry() { notAvailable(tr("Removing an entry")); }
void Form_Return::showSlipSummary() { notAvailable(tr("The slip summary")); }
void Form_Return::openTaxPlanning() { notAvailable(tr("Tax planning")); }
void Form_Return::optimiseCouple() { notAvailable(tr("Optimising")); }
int Form_Return::runValidation(int editionCode, bool offerReview, bool askBeforeErrors)
{
    Q_UNUSED(editionCode)
    Q_UNUSED(offerReview)
    Q_UNUSED(askBeforeErrors)
    notAvailable(tr("Validation"));
    return 0;
}
bool Form_Return::confirmRefileAllowed()
{
    notAvailable(tr("The Re-File check"));
    return false;
}
