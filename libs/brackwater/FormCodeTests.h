#pragma once
// Questions about a form code that more than one place asks.
#include "TaxEnums.h"

// The T1013 or the T185 (117, and 181: 117 with the bit of 64 set), the
// forms filed through the agency's representative services.
inline bool isT1013OrT185(int formCode)
{
    return ((formCode - FORM_T1013) & ~64) == 0;
}
