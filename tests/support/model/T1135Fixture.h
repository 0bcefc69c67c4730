#pragma once
// Returns for the T1135 filing tests: Jane Doe (046454286) with a T1 and a
// T1135 whose own check passes with one notice (a cost under the limit), or
// a section 216 return that holds a T1159 instead of a T1.
#include <QDate>

#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace t1135fixture {

inline TaxData_T1135New *fillT1135(TaxData_T1135New *t, const QString &first, const QString &last)
{
    t->firstName = first;
    t->lastName = last;
    t->sin = QStringLiteral("046454286");
    t->address = QStringLiteral("12 Harbour Road");
    t->city = QStringLiteral("Dover");
    t->province = QStringLiteral("NS");
    t->postalCode = QStringLiteral("B0J 1A0");
    t->countryCode = QStringLiteral("CAN");
    t->maxCost = 80000.0;
    return t;
}

// first empty: a person without a first name.
inline FamilyTaxData *makeFamily(bool withT1135 = true, const QString &first = QStringLiteral("Jane"),
                                 const QString &last = QStringLiteral("Doe"))
{
    auto *f = new FamilyTaxData(0);
    IndividualTaxData *self = f->self();
    self->setProvinceCode(PROV_NONRESIDENT);
    auto *t1 = static_cast<TaxData_T1New *>(self->getForm(FORM_T1, 0, true));
    t1->givenName = first;
    t1->familyName = last;
    t1->sin = QStringLiteral("046454286");
    t1->birthDate = QDate(1980, 5, 1);
    t1->address1 = QStringLiteral("12 Harbour Road");
    t1->city = QStringLiteral("Dover");
    if (withT1135)
        fillT1135(static_cast<TaxData_T1135New *>(self->getForm(FORM_T1135, 0, true)), first, last);
    return f;
}

// Lee Park's section 216 return with a T1135.
inline FamilyTaxData *makeSection216Family()
{
    auto *f = new FamilyTaxData(0);
    IndividualTaxData *self = f->self();
    self->setProvinceCode(PROV_SEC216);
    auto *t1159 = static_cast<TaxData_T1159 *>(self->getForm(FORM_T1159, 0, true));
    t1159->sin = QStringLiteral("527000145");
    t1159->birthDate = QDate(1961, 12, 24);
    t1159->givenName = QStringLiteral("Lee");
    t1159->familyName = QStringLiteral("Park");
    TaxData_T1135New *t = fillT1135(static_cast<TaxData_T1135New *>(self->getForm(FORM_T1135, 0, true)),
                                    QStringLiteral("Lee"), QStringLiteral("Park"));
    t->sin = QStringLiteral("527000145");
    return f;
}

inline TaxData_T1135New *t1135Of(FamilyTaxData *f)
{
    return dynamic_cast<TaxData_T1135New *>(f->currentPerson()->getForm(FORM_T1135, 0, false));
}

} // namespace t1135fixture
