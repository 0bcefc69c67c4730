#pragma once
// Province of a Canadian postal code, from its forward sortation area.
#include "CString.h"

class CPostCodeInfo
{
public:
    static CPostCodeInfo &instance();

    // Province code (ENUMTYPE_PROVINCE, 1..13) of the postal code whose first
    // characters are given; 0 when they name no province.  Only the first
    // letter matters, except 'X', where the Nunavut areas X0A, X0B and X0C
    // are told from the Northwest Territories.
    int ProvFromPostCode(const CString &postCode) const;
};
