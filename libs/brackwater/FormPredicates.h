#pragma once
// Questions asked of the form, slip and province tables.  Codes outside a
// table's range give the "no" answer (false, 0 or null) rather than reading
// past the table.
#include "FormTables.h"

// The row of a code, or null outside 1..213 (forms), 1..26 (slips),
// 1..6 (wizard kinds), 0..16 (provinces).
const FORM_INFO *getFormInfo(int code);
const SLIP_INFO *getSlipInfo(int code);
const TAXWIZARD_INFO *getTaxWizardInfo(int kind);
const PROV_INFO *getProvInfo(int province);

// Names by code; an empty text for a code without a row.
const char *getFormShortName(int code);
const char *getSlipName(int code);
const char *getTaxWizardName(int kind);
const char *getProvName(int province);
const char *getProvAbbr(int province);

// The form is no longer carried by this edition (readers drop it, lists
// leave it out).  The province is accepted for the callers that pass one.
bool IsFormExpired(int code, int province = 0);
// Files of earlier years hold records of this expired code: no new form may
// take it.
bool IsFormInOldFiles(int code);
// Carrying a return into the next year drops the form: expired, or a live form
// the next year does not keep.
bool IsFormDroppedOnCarryForward(int code);
// The print generator writes the form's class file only, no descriptions.
bool IsFormClassFileOnly(int code);
// Every return of the edition has this form: the T1 and the T1-KS, and a
// province's own tax form for a return of that province.
bool IsFormMandatory(unsigned char edition, int province, int code);
bool IsFormMandatory(unsigned char edition, int code);
bool IsFormSharable(int code);
bool IsSlipSharable(int code);
bool IsMultipleForm(int code);
bool IsSFDForm(int code);
// A province with its own tax library (Global_Provs_Info names it).
bool IsProvinceSupported(int province);
// Province code of a provincial form, 0 for a federal form or an unknown code.
int getFormProv(int code);
// The form takes the shared dependant information.
bool IsDependantForm(int code);
