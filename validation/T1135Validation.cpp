// The T1135 filing checks its one form alone, before its statement is built.
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "T1135Validation.h"
#include "TaxData_T1135New.h"
#include "TaxEnums.h"
#include "ValidationMsgGroup.h"

int validateT1135Form(IndividualTaxData &person, unsigned char editionCode, QList<ValidationMsgGroup *> &groups)
{
    // Two T1135s give no form here, and so pass; the statement builder
    // refuses them.
    auto *form = dynamic_cast<TaxData_T1135New *>(person.getForm(FORM_T1135, 0, false));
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

int validateT1135Form(FamilyTaxData &family, unsigned char editionCode, QList<ValidationMsgGroup *> &groups)
{
    IndividualTaxData *person = family.currentPerson();
    return person ? validateT1135Form(*person, editionCode, groups) : 0;
}
