#include "FamilyTaxData.h"

IndividualTaxData *FamilyTaxData::takeOutPerson(bool keepSpouse)
{
    IndividualTaxData *dropped = nullptr;
    if (keepSpouse) {
        dropped = m_pSelf;
        m_pSelf = m_pSpouse;
    } else {
        dropped = m_pSpouse;
    }
    m_pSpouse = new IndividualTaxData(m_nMode, &m_depInfo);
    return dropped;
}
