#pragma once
// The answer of the e-mail sign-up page before a first online filing.
#include "CField.h"
#include "CWSBaseData.h"

class DataPpgSignupEmail : public CWSBaseData
{
public:
    DataPpgSignupEmail();

    int adjustData() override;

    CIntField fld_signup; // -1 no choice yet, 0 sign me up, 1 not now or already signed up
};
