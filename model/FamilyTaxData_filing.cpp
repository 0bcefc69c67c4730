// The T1 return document and the filing checks act on the current person.
#include "FamilyTaxData.h"

void FamilyTaxData::buildReturnXml(QString &xml, unsigned char mode)
{
    if (IndividualTaxData *p = currentPerson())
        p->buildReturnXml(xml, mode);
}

int FamilyTaxData::checkRefileAllowed(unsigned edition, QList<CString> &messages)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->checkRefileAllowed(edition, messages) : messages.size();
}

int FamilyTaxData::checkEfileEligibility(unsigned char edition, QList<CString> &messages)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->checkEfileEligibility(edition, messages) : messages.size();
}

int FamilyTaxData::setForRefile()
{
    IndividualTaxData *p = currentPerson();
    return p ? p->setForRefile() : -1;
}

int FamilyTaxData::unsetForRefile()
{
    if (IndividualTaxData *p = currentPerson())
        p->unsetForRefile();
    return 0;
}
