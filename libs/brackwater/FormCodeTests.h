#pragma once
// The T1013 and the T185 are filed the same way; their codes differ only in bit 64.
#include "TaxEnums.h"

inline bool isT1013OrT185(int formCode)
{
    return ((formCode - FORM_T1013) & ~64) == 0;
}
