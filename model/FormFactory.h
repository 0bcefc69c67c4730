#pragma once
// The factories that turn a type code into a new, default-constructed object
// of the form libraries.  Each gives null for a code it does not list; the
// caller then asks the provincial tax managers (forms, wizard kind 6) or
// reports a failure to add.
class CTaxData_Form;
class TaxData_TaxNote;

CTaxData_Form *createForm(int code);
CTaxData_Form *createSlip(int code);
TaxData_TaxNote *createNote();
// Wizard kinds 1 to 5; kind 6 belongs to the provincial tax managers.
CTaxData_Form *createWizardObject(int kind);
