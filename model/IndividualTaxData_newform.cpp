// Default values a newly added form takes from the return's identity and
// from the preparer settings.
#include "IndividualTaxData.h"

#include <QDateTime>

#include "CTaxData_Form.h"
#include "FormFields.h"
#include "PreparerSettings.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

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
        setField(form, "L49000", 0);
        break;
    case FORM_SCH5:
        if (t1->CanClaimSpouse())
            setField(form, "spouseAmountFlag", 1);
        break;
    case FORM_SCH7:
    case FORM_SCH11:
    case FORM_T1212:
        transferWizardData(WIZARD_LASTYEAR_AMOUNTS);
        break;
    case FORM_T776:
    case FORM_T2042:
    case FORM_T2121:
    case FORM_T2125:
        setField(form, "ownerName", QString(fullName));
        setField(form, "sin", QString(sin()));
        break;
    case FORM_T2125_COMMISSION:
        setField(form, "ownerName", QString(fullName));
        setField(form, "sin", QString(sin()));
        setField(form, "kind", 0);
        break;
    case FORM_T1163:
        setField(form, "firstName", QString(givenName()));
        setField(form, "lastName", QString(familyName()));
        setField(form, "sin", QString(sin()));
        break;
    case FORM_RC71: {
        setField(form, "businessName", QString(ps.BusinessName));
        setField(form, "discounterCode", QString(ps.DiscounterCode));
        const QStringList parts{ps.BusinessAddr, ps.BusinessCity, ps.BusinessProv, ps.BusinessPostcode};
        setField(form, "discounterAddress", parts.join(QStringLiteral(", ")));
        setField(form, "businessPhone", QString(ps.BusinessPhone));
        break;
    }
    case FORM_TL2:
        setField(form, "sin", QString(sin()));
        break;
    case FORM_T183:
        setField(form, "preparerName", QString(ps.BusinessName));
        if (!ps.BusinessEFileNum.isEmpty())
            setField(form, "efileNumber", QString(ps.BusinessEFileNum));
        setField(form, "preAssessment", ps.PreAssessment);
        setField(form, "postAssessment", ps.PostAssessment);
        setField(form, "signDateTime", QDateTime());
        break;
    case FORM_T1153:
        setField(form, "businessName", QString(ps.BusinessName));
        setField(form, "discounterCode", QString(ps.DiscounterCode));
        setField(form, "businessAddr", QString(ps.BusinessAddr));
        setField(form, "businessEFileNum", QString(ps.BusinessEFileNum));
        setField(form, "businessCity", QString(ps.BusinessCity));
        setField(form, "businessProv", QString(ps.BusinessProv));
        setField(form, "businessPostcode", QString(ps.BusinessPostcode));
        break;
    case FORM_T1135: {
        CString first, initial;
        splitGivenName(first, initial);
        setField(form, "firstName", QString(first));
        setField(form, "initial", QString(initial));
        setField(form, "lastName", QString(familyName()));
        setField(form, "sin", QString(sin()));
        setField(form, "address", QString(fieldText(t1, "address1")));
        setField(form, "city", QString(fieldText(t1, "city")));
        setField(form, "postalCode", QString(fieldText(t1, "postalCode")));
        setField(form, "telephone", QString(fieldText(t1, "telephone")));
        setField(form, "countryCode", QStringLiteral("CAN"));
        setField(form, "date", QDate(2024, 1, 1));
        break;
    }
    case FORM_T1ADJ:
        setField(form, "requestDate", QDateTime::currentDateTime());
        break;
    case FORM_T1013:
        setField(form, "date", QDate::currentDate());
        setField(form, "telephone", QString(fieldText(t1, "telephone")));
        break;
    case FORM_SCH6:
        setField(form, "flag", t1->CanClaimSpouse() ? 0 : 1);
        break;
    default:
        break;
    }
}

void IndividualTaxData::applyPreparerInfo()
{
    const PreparerSettings &ps = PreparerSettings::current();
    if (TaxData_T1New *t1 = t1Form()) {
        if (!ps.BusinessName.isEmpty())
            setField(t1, "preparerName", QString(ps.BusinessName));
        if (!ps.BusinessAddr.isEmpty())
            setField(t1, "preparerAddress", QString(ps.BusinessAddr));
        if (!ps.BusinessPhone.isEmpty())
            setField(t1, "preparerPhone", QString(ps.BusinessPhone));
        if (!ps.BusinessEFileNum.isEmpty())
            setField(t1, "preparerEfileNum", QString(ps.BusinessEFileNum));
        QString cityLine = ps.BusinessCity;
        if (!ps.BusinessProv.isEmpty())
            cityLine += QStringLiteral(", ") + ps.BusinessProv;
        if (!ps.BusinessPostcode.isEmpty())
            cityLine += QLatin1Char(' ') + ps.BusinessPostcode;
        if (!cityLine.isEmpty())
            setField(t1, "preparerCity", cityLine);
    }
    if (CTaxData_Form *t1159 = getForm(FORM_T1159, 0, false)) {
        if (!ps.BusinessName.isEmpty())
            setField(t1159, "preparerName", QString(ps.BusinessName));
        if (!ps.BusinessPhone.isEmpty())
            setField(t1159, "preparerPhone", QString(ps.BusinessPhone));
    }
}
