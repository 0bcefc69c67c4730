#pragma once
// The class each code of the form libraries builds: every form and slip code
// whose row in FormCodeList.h names a class, the note and the five
// wizard-data kinds.  The return model's factories and the tests build from
// it.
#include "CTaxData_Form.h"

#include <QVector>
#include <functional>

namespace FormClassTable {

struct Entry
{
    int kind; // CTaxData_Form::KIND_FORM, KIND_SLIP, KIND_NOTE or KIND_WIZARD
    int code; // form or slip code, wizard kind; 0 for the note
    const char *className;
    std::function<CTaxData_Form *()> make; // a new object carrying kind and code
};

// Every form code the factories build, in code order.
const QVector<Entry> &forms();
// Every slip code the factories build, in code order.
const QVector<Entry> &slips();
// The note and the five wizard-data kinds.
const QVector<Entry> &others();
// All of the above.
QVector<Entry> all();

// A new object of the class the code names; null when the table has no such
// code.
CTaxData_Form *makeForm(int code);
CTaxData_Form *makeSlip(int code);
CTaxData_Form *makeWizardObject(int kind);
CTaxData_Form *makeNote();

} // namespace FormClassTable
