// Message groups of a validation.
#include "ValidationMsgGroup.h"

#include <QString>

void addValidationMessage(ValidationMsgGroup &group, const CString &text)
{
    group.messages.append(text);
}

void addValidationMessageF(ValidationMsgGroup &group, const char *format, const char *argument)
{
    group.messages.append(CString(QString::asprintf(format, argument)));
}

void addValidationMessageF(ValidationMsgGroup &group, const char *format, const char *first, const char *second)
{
    group.messages.append(CString(QString::asprintf(format, first, second)));
}

void deleteValidationGroups(ValidationMsgList &groups)
{
    qDeleteAll(groups);
    groups.clear();
}
