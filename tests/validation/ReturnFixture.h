#pragma once
// A small person return made in code for the validation tests: a T1 with a
// valid SIN, a last name and a birth date in 1980 (age 44), nothing else.
#include <QDate>
#include <QStringList>

#include "DependantInfoStruct.h"
#include "Edition.h"
#include "IndividualTaxData.h"
#include "ReturnValidation.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"
#include "ValidationMsgGroup.h"

struct ReturnFixture
{
    DependantInfoStruct deps;
    IndividualTaxData person{1, &deps};
    TaxData_T1New *t1 = nullptr;

    ReturnFixture()
    {
        person.setProvinceCode(PROV_NONRESIDENT);
        t1 = dynamic_cast<TaxData_T1New *>(person.getForm(FORM_T1, 0, true));
        t1->sin = "046454286"; // check digit: 0+8+6+8+5+8+2+7+6 = 50
        t1->givenName = "Ann";
        t1->familyName = "Lee";
        t1->birthDate.set(QDate(1980, 5, 1));
    }

    template <class T> T *add(int type)
    {
        ReturnEntry *e = person.insertForm(type, 0, true, 0, true);
        return e ? dynamic_cast<T *>(e->object) : nullptr;
    }
    template <class T> T *addSlip(int type)
    {
        ReturnEntry *e = person.insertSlip(type, 0, 0);
        return e ? dynamic_cast<T *>(e->object) : nullptr;
    }
    void setAge(int age) { t1->birthDate.set(QDate(kTaxYear - age, 6, 15)); }
    void marry() { t1->maritalStatus = 0; }

    // The messages of the return-level group, empty when there is none.
    QStringList returnMessages(unsigned char edition = 2)
    {
        ValidationMsgList groups;
        validateReturn(person, edition, groups);
        QStringList out;
        for (const ValidationMsgGroup *g : groups)
            if (g->kind == VALMSG_RETURN)
                for (const CString &m : g->messages)
                    out << m;
        deleteValidationGroups(groups);
        return out;
    }
};
