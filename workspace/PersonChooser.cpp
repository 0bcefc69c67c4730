// The person list of a family in a combo box.  Kept here, not in the model:
// the model holds no widget.
#include "PersonChooser.h"

#include <QComboBox>

#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

int fillPersonCombo(FamilyTaxData &family, QComboBox *combo, bool showSpouse)
{
    combo->clear();
    CString name;
    family.self()->getStringValue(VALUE_FULL_NAME, name);
    // Empty names join to a single blank, which counts as no name.
    combo->addItem(name.trimmed().isEmpty() ? QStringLiteral("(self)") : QString(name), FamilyTaxData::kSelf);
    if (family.isCoupled()) {
        name.clear();
        family.spouse()->getStringValue(VALUE_FULL_NAME, name);
        combo->addItem(name.trimmed().isEmpty() ? QStringLiteral("(spouse/common-law)") : QString(name),
                       FamilyTaxData::kSpouse);
    }
    if (showSpouse && combo->count() > 1) {
        family.setCurrentPerson(FamilyTaxData::kSpouse);
        combo->setCurrentIndex(1);
    } else {
        family.setCurrentPerson(FamilyTaxData::kSelf);
        combo->setCurrentIndex(0);
    }
    return combo->count();
}
