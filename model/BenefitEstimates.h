#pragma once
// Yearly benefit estimates shown on the T1 summary.

// Canada child benefit: children under 6, aged 6 to 17, those under 18
// eligible for the disability benefit, and the family's net income.
double ccbEstimate(int province, int childrenUnder6, int children6To17, int disabledChildren, double familyIncome);

// GST/HST credit: own income, whether there is a spouse and the spouse's
// income, single parent, number of children.
double gstCreditEstimate(double income, bool hasSpouse, double spouseIncome, bool singleParent, int children);
