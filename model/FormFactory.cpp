// The factories over the form libraries' one code -> class table.
#include "FormFactory.h"

#include "FormClassTable.h"
#include "TaxData_TaxNote.h"

CTaxData_Form *createForm(int code)
{
    return FormClassTable::makeForm(code);
}

CTaxData_Form *createSlip(int code)
{
    return FormClassTable::makeSlip(code);
}

TaxData_TaxNote *createNote()
{
    return static_cast<TaxData_TaxNote *>(FormClassTable::makeNote());
}

CTaxData_Form *createWizardObject(int kind)
{
    return FormClassTable::makeWizardObject(kind);
}
