#include "DataPpgSignupEmail.h"

DataPpgSignupEmail::DataPpgSignupEmail() : fld_signup(-1, 0)
{
    addNamedField(&fld_signup, QStringLiteral("fld_signup"));
}

int DataPpgSignupEmail::adjustData()
{
    return 0;
}
