#pragma once
// Reading and setting a form object's fields by key.  Keys are the return
// file's names of the fields and never change, so the return documents reach
// the roles they need through them rather than through member names.  A key
// the object does not carry reads as the empty value and is not set.
#include <QDate>
#include <QDateTime>
#include <QVariant>

#include "CString.h"

class CTaxData_Form;

CString fieldText(const CTaxData_Form *form, const char *key);
int fieldInt(const CTaxData_Form *form, const char *key);
double fieldAmount(const CTaxData_Form *form, const char *key);
QDate fieldDate(const CTaxData_Form *form, const char *key);
bool hasField(const CTaxData_Form *form, const char *key);
// False when the object has no such field or refuses the value.
bool setField(CTaxData_Form *form, const char *key, const QVariant &value);
