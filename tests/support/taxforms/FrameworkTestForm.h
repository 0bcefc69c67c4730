#pragma once
// A form class with one field of every kind and every flag that the framework
// treats specially; the framework tests and the golden record use it.
#include "CTaxData_Form.h"

class FrameworkTestForm : public CTaxData_Form
{
    Q_OBJECT
public:
    enum { TypeCode = 4001 };
    explicit FrameworkTestForm(int typeCode = TypeCode) : CTaxData_Form(KIND_FORM, typeCode) {}
    FrameworkTestForm &operator=(const FrameworkTestForm &) = default;

    CStringField name{this, "name", nullptr, "Name", 0, FF_INSTANCE};
    CFloatField L15000{this, "L15000", "15000", "Total income", 0, FF_CALC | FF_NETFILE};
    CFloatField F12345{this, "F12345", "12345", "Entered amount", 0, FF_INPUT | FF_KEEP_CF};
    CIntField count{this, "count", nullptr, "Count", 0, FF_CLEAR_CF, 3};
    CBoolField elected{this, "elected", nullptr, "Elected", 1};
    CDateField signedOn{this, "signedOn", nullptr, "Signing date", 1};
    CDateTimeField sentAt{this, "sentAt", nullptr, "Sent", 1, FF_HIDDEN};
    CTableField rows{this,
                     "rows",
                     {{"text", CField::KindString},
                      {"amount", CField::KindFloat},
                      {"n", CField::KindInt},
                      {"flag", CField::KindBool},
                      {"day", CField::KindDate},
                      {"at", CField::KindDateTime}},
                     "Rows",
                     2};
    CStringField password{this, "password", nullptr, "E-file password", 2, FF_TRANSIENT | FF_PASSWORD};
    CStringField ownNote{this, "ownNote", nullptr, "Own note", 2, FF_PER_PERSON | FF_INSTANCE};
};
