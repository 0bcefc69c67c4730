// The T1135 filing checks its one form alone, before its statement is built.
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_T1135New.h"
#include "TaxEnums.h"
#include "ValidationMsgGroup.h"

int IndividualTaxData::validateT1135Form(unsigned char editionCode, QList<ValidationMsgGroup *> &groups)
{
    // Two T1135s give no form here, and so pass; the statement builder
    // refuses them.
    auto *form = dynamic_cast<TaxData_T1135New *>(getForm(FORM_T1135, 0, false));
    if (!form)
        return 0;
    auto *group = new ValidationMsgGroup;
    const int result = form->validate(editionCode, group->messages);
    // The group is kept for its messages; the caller decides on the result.
    if (group->messages.isEmpty()) {
        delete group;
    } else {
        group->kind = VALMSG_FORM;
        group->type = FORM_T1135;
        groups.append(group);
    }
    return result;
}

int FamilyTaxData::validateT1135Form(unsigned char editionCode, QList<ValidationMsgGroup *> &groups)
{
    IndividualTaxData *person = currentPerson();
    return person ? person->validateT1135Form(editionCode, groups) : 0;
}
