#pragma once
// Test-side table of every form, slip, note and wizard-data class by code, so
// that tests can build each class without the return model's factories.
#include "CTaxData_Form.h"

#include <QVector>
#include <functional>

namespace AllFormClasses {

struct Entry {
    int kind;              // CTaxData_Form::KIND_FORM, KIND_SLIP, KIND_NOTE or KIND_WIZARD
    int code;              // form or slip code, wizard kind; 0 for the note
    const char *className;
    std::function<CTaxData_Form *()> make;
};

// Every form code of the form table, in code order.
const QVector<Entry> &forms();
// Every slip code of the slip table, in code order.
const QVector<Entry> &slips();
// The note and the five wizard-data kinds of the form libraries.
const QVector<Entry> &others();
// All of the above.
QVector<Entry> all();

// Null when the table has no such code.
CTaxData_Form *makeForm(int code);
CTaxData_Form *makeSlip(int code);

} // namespace AllFormClasses
