#pragma once
// The person list of a family in a combo box: the view's chooser of the
// return shown.
class FamilyTaxData;
class QComboBox;

// Lists self and, on a coupled return, the spouse (each by full name, or a
// placeholder without one), each item's data the person index; selects the
// spouse when showSpouse and there is one, else self, and makes that person
// the current one.  Gives the number of items.
int fillPersonCombo(FamilyTaxData &family, QComboBox *combo, bool showSpouse);
