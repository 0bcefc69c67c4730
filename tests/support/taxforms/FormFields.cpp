#include "FormFields.h"

#include "CTaxData_Form.h"

namespace {
CField *find(const CTaxData_Form *form, const char *key)
{
    return form ? form->findField(QString::fromLatin1(key)) : nullptr;
}

void stopOnUnknownField(const CTaxData_Form *form, const char *key)
{
    qFatal("setField: %s has no field \"%s\"", form->metaObject()->className(), key);
}

UnknownFieldHandler g_unknownField = stopOnUnknownField;
} // namespace

UnknownFieldHandler setUnknownFieldHandler(UnknownFieldHandler handler)
{
    UnknownFieldHandler previous = g_unknownField;
    g_unknownField = handler ? handler : stopOnUnknownField;
    return previous;
}

CString fieldText(const CTaxData_Form *form, const char *key)
{
    CField *f = find(form, key);
    return f ? f->text() : CString();
}

int fieldInt(const CTaxData_Form *form, const char *key)
{
    CField *f = find(form, key);
    return f ? f->value().toInt() : 0;
}

double fieldAmount(const CTaxData_Form *form, const char *key)
{
    CField *f = find(form, key);
    return f ? f->value().toDouble() : 0.0;
}

QDate fieldDate(const CTaxData_Form *form, const char *key)
{
    CField *f = find(form, key);
    if (!f)
        return QDate();
    const QVariant v = f->value();
    return v.type() == QVariant::DateTime ? v.toDateTime().date() : v.toDate();
}

bool hasField(const CTaxData_Form *form, const char *key)
{
    return find(form, key) != nullptr;
}

bool setField(CTaxData_Form *form, const char *key, const QVariant &value)
{
    if (!form)
        return false;
    CField *f = find(form, key);
    if (!f) {
        g_unknownField(form, key);
        return false;
    }
    return f->setValue(value);
}
