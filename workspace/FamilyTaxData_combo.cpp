// The person list of a family in a combo box.  A member of the family, but
// defined here: the model holds no widget.
#include "FamilyTaxData.h"

#include <QComboBox>

#include "IndividualTaxData.h"

int FamilyTaxData::fillPersonCombo(QComboBox *combo, bool showSpouse)
{
    combo->clear();
    CString name;
    m_pSelf->getStringValue(17, name);
    // Empty names join to a single blank, which counts as no name.
    combo->addItem(name.trimmed().isEmpty() ? QStringLiteral("(self)") : QString(name), kSelf);
    if (isCoupled()) {
        name.clear();
        m_pSpouse->getStringValue(17, name);
        combo->addItem(name.trimmed().isEmpty() ? QStringLiteral("(spouse/common-law)") : QString(name), kSpouse);
    }
    if (showSpouse && combo->count() > 1) {
        m_nCurrent = kSpouse;
        combo->setCurrentIndex(1);
    } else {
        m_nCurrent = kSelf;
        combo->setCurrentIndex(0);
    }
    return combo->count();
}
