#pragma once
// A person of a non-resident province whose return holds a T1 with the given
// names (and SIN, when one is given): the start of most model tests.
#include <QString>

#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

inline TaxData_T1New *giveNamedT1(IndividualTaxData *person, const QString &given, const QString &family,
                                  const QString &sin = QString())
{
    person->setProvinceCode(PROV_NONRESIDENT);
    auto *t1 = dynamic_cast<TaxData_T1New *>(person->getForm(FORM_T1, 0, true));
    if (!t1)
        return nullptr;
    t1->givenName = given;
    t1->familyName = family;
    if (!sin.isEmpty())
        t1->sin = sin;
    return t1;
}
