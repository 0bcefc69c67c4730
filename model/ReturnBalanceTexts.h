#pragma once
// Balance-due and refund texts of the status line and the totals lines of a
// person and of a family.  The family and person operations themselves are
// members of FamilyTaxData and IndividualTaxData; this file holds the shared
// formatting.
#include "CString.h"

// "<name> [Bal. Due: 12.34]" for an amount above 0, else "<name> [Refund: 12.34]".
void formatBalanceText(const CString &name, double amount, CString &output);

// An amount with two decimals, a point and no group separators; a value that
// rounds to zero prints "0.00", never "-0.00".
QString formatAmount2(double amount);
