#include "FilingSwitches.h"

bool t1FilingCertified = false;
bool refileCertified = false;
