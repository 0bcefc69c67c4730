// Change of the tax province and splitting a coupled return.
#include "Form_Return.h"

void Form_Return::changeProvince() { notAvailable(tr("Changing the province")); }
void Form_Return::decoupleReturn() { notAvailable(tr("Splitting the return")); }
