// The command buttons of the pages: what a form asks of the return view
// beyond its own fields.
#include "GenericFormPage.h"

#include "FormPredicates.h"
#include "MyEvent.h"
#include "TaxEnums.h"

namespace {
// The schedules and statements whose totals the T1 carries.
const int kT1Sources[] = {FORM_SCH3, FORM_SCH5, FORM_SCH7, FORM_SCH8, FORM_SCH9, FORM_SCH11, FORM_T776, FORM_T2125};
} // namespace

QList<GenericFormPage::Command> GenericFormPage::commandsFor(const CTaxData_Form *form)
{
    QList<Command> out;
    if (!form || form->getKind() != CTaxData_Form::KIND_FORM)
        return out;
    switch (form->getType()) {
    case FORM_T1:
        // The T183 has no tree item, so its commands live on the T1's page.
        out << Command{tr("Apply preparer information"), MyEvent::PreparerInfo, 0}
            << Command{tr("Copy mailing address to spouse"), MyEvent::MailingAddressToSpouse, 0}
            << Command{tr("Print T183"), MyEvent::PrintT183, 0}
            << Command{tr("Query T183 signature status"), MyEvent::QueryT183Signature, 0};
        for (int code : kT1Sources)
            out << Command{tr("Go to %1").arg(QString::fromUtf8(getFormShortName(code))), MyEvent::GoToForm, code};
        break;
    case FORM_T183:
        out << Command{tr("Print T183"), MyEvent::PrintT183, 0}
            << Command{tr("Query T183 signature status"), MyEvent::QueryT183Signature, 0};
        break;
    case FORM_RC71:
        out << Command{tr("Print RC71"), MyEvent::PrintRC71, 0}
            << Command{tr("Query RC71 signature status"), MyEvent::QueryRC71Signature, 0};
        break;
    case FORM_T2125:
    case FORM_T2125_COMMISSION: out << Command{tr("Copy address from T1"), MyEvent::T1AddressToT2125, 0}; break;
    default: break;
    }
    return out;
}
