// Default values a newly added form takes from the return's identity and
// from the preparer settings.
#include "IndividualTaxData.h"
#include "Edition.h"

#include "BwClock.h"

#include "CTaxData_Form.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1ADJ.h"
#include "PreparerSettings.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_TL2_New.h"
#include "TaxEnums.h"

namespace {
// The object as the class its code names; null for another class.
template <class Form> Form *as(CTaxData_Form *form)
{
    return dynamic_cast<Form *>(form);
}

// The owner and SIN lines of the income statements.
template <class Form> void setOwner(CTaxData_Form *form, const CString &fullName, const CString &sin)
{
    if (Form *f = as<Form>(form)) {
        f->ownerName = fullName;
        f->sin = sin;
    }
}
} // namespace

void IndividualTaxData::initNewForm(CTaxData_Form *form)
{
    TaxData_T1New *t1 = t1Form();
    if (!form || !t1)
        return;
    const PreparerSettings &ps = PreparerSettings::current();
    const CString fullName = givenName() + QLatin1Char(' ') + familyName();

    switch (form->getType()) {
    case FORM_T1:
        applyPreparerInfo();
        t1->L49000 = 0;
        break;
    case FORM_SCH5:
        if (auto *sch5 = as<TaxData_Sch5>(form))
            if (t1->CanClaimSpouse())
                sch5->spouseAmountFlag = 1;
        break;
    case FORM_SCH7:
    case FORM_SCH11:
    case FORM_T1212: transferWizardData(WIZARD_LASTYEAR_AMOUNTS); break;
    case FORM_T776: setOwner<TaxData_T776New>(form, fullName, sin()); break;
    case FORM_T2042: setOwner<TaxData_T2042New>(form, fullName, sin()); break;
    case FORM_T2121: setOwner<TaxData_T2121New>(form, fullName, sin()); break;
    case FORM_T2125: setOwner<TaxData_T2125_New>(form, fullName, sin()); break;
    case FORM_T2125_COMMISSION:
        setOwner<TaxData_T2125_New>(form, fullName, sin());
        if (auto *t2125 = as<TaxData_T2125_New>(form))
            t2125->kind = 0;
        break;
    case FORM_T1163:
        if (auto *t1163 = as<TaxData_T1163New>(form)) {
            t1163->firstName = givenName();
            t1163->lastName = familyName();
            t1163->sin = sin();
        }
        break;
    case FORM_RC71:
        if (auto *rc71 = as<CTaxData_RC71>(form)) {
            rc71->businessName = ps.BusinessName;
            rc71->discounterCode = ps.DiscounterCode;
            const QStringList parts{ps.BusinessAddr, ps.BusinessCity, ps.BusinessProv, ps.BusinessPostcode};
            rc71->discounterAddress = parts.join(QStringLiteral(", "));
            rc71->businessPhone = ps.BusinessPhone;
        }
        break;
    case FORM_TL2:
        if (auto *tl2 = as<TaxData_TL2_New>(form))
            tl2->sin = sin();
        break;
    case FORM_T183:
        if (auto *t183 = as<TaxData_T183New>(form)) {
            t183->preparerName = ps.BusinessName;
            if (!ps.BusinessEFileNum.isEmpty())
                t183->efileNumber = ps.BusinessEFileNum;
            t183->preAssessment = ps.PreAssessment;
            t183->postAssessment = ps.PostAssessment;
            t183->signDateTime = QDateTime();
        }
        break;
    case FORM_T1153:
        if (auto *t1153 = as<CTaxData_T1153>(form)) {
            t1153->businessName = ps.BusinessName;
            t1153->discounterCode = ps.DiscounterCode;
            t1153->businessAddr = ps.BusinessAddr;
            t1153->businessEFileNum = ps.BusinessEFileNum;
            t1153->businessCity = ps.BusinessCity;
            t1153->businessProv = ps.BusinessProv;
            t1153->businessPostcode = ps.BusinessPostcode;
        }
        break;
    case FORM_T1135:
        if (auto *t1135 = as<TaxData_T1135New>(form)) {
            CString first, initial;
            splitGivenName(first, initial);
            t1135->firstName = first;
            t1135->initial = initial;
            t1135->lastName = familyName();
            t1135->sin = sin();
            t1135->address = t1->address1;
            t1135->city = t1->city;
            t1135->postalCode = t1->postalCode;
            t1135->telephone = t1->telephone;
            t1135->countryCode = "CAN";
            t1135->date = QDate(kTaxYear, 1, 1);
        }
        break;
    case FORM_T1ADJ:
        if (auto *adj = as<CTaxData_T1ADJ>(form))
            adj->requestDate = BwClock::now();
        break;
    case FORM_T1013:
        if (auto *t1013 = as<TaxData_T1013New>(form)) {
            t1013->date = BwClock::today();
            t1013->telephone = t1->telephone;
        }
        break;
    case FORM_SCH6:
        if (auto *sch6 = as<TaxData_Sch6>(form))
            sch6->flag = t1->CanClaimSpouse() ? 0 : 1;
        break;
    default: break;
    }
}

void IndividualTaxData::applyPreparerInfo()
{
    const PreparerSettings &ps = PreparerSettings::current();
    if (TaxData_T1New *t1 = t1Form()) {
        if (!ps.BusinessName.isEmpty())
            t1->preparerName = ps.BusinessName;
        if (!ps.BusinessAddr.isEmpty())
            t1->preparerAddress = ps.BusinessAddr;
        if (!ps.BusinessPhone.isEmpty())
            t1->preparerPhone = ps.BusinessPhone;
        if (!ps.BusinessEFileNum.isEmpty())
            t1->preparerEfileNum = ps.BusinessEFileNum;
        QString cityLine = ps.BusinessCity;
        if (!ps.BusinessProv.isEmpty())
            cityLine += QStringLiteral(", ") + ps.BusinessProv;
        if (!ps.BusinessPostcode.isEmpty())
            cityLine += QLatin1Char(' ') + ps.BusinessPostcode;
        if (!cityLine.isEmpty())
            t1->preparerCity = cityLine;
    }
    if (TaxData_T1159 *t1159 = t1159Form()) {
        if (!ps.BusinessName.isEmpty())
            t1159->preparerName = ps.BusinessName;
        if (!ps.BusinessPhone.isEmpty())
            t1159->preparerPhone = ps.BusinessPhone;
    }
}
