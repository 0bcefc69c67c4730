#pragma once
// Reading and setting a form object's fields by key, for code that holds keys
// rather than a form class (generic code, tests).  Program code that knows
// the class uses its typed members.  A key the object does not carry reads as
// the empty value; writing to it is a mistyped key and fails loudly.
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
// False when there is no object or the field refuses the value.  A key the
// object does not carry goes to the unknown-field handler.
bool setField(CTaxData_Form *form, const char *key, const QVariant &value);

// What setField does with a key the object does not carry.  The default stops
// the program naming the key and the class, so a mistyped key cannot pass
// unnoticed; the handler's own test puts another in place.  Gives the
// previous handler; nullptr restores the default.
using UnknownFieldHandler = void (*)(const CTaxData_Form *form, const char *key);
UnknownFieldHandler setUnknownFieldHandler(UnknownFieldHandler handler);
