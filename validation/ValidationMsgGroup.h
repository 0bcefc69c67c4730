#pragma once
// One group of validation messages and the list a validation fills.  The
// caller creates the list, owns every group appended to it and frees them
// with deleteValidationGroups when it is done (after the results dialog).
#include <QList>

#include "CString.h"

enum ValidationMsgKind {
    VALMSG_SLIP = 1,   // a slip's own check; type is the slip code
    VALMSG_FORM = 2,   // a form's own check; type is the form code
    VALMSG_RETURN = 4, // the return-level rules; type 0
    VALMSG_COUPLE = 5, // the couple cross-checks; type 0
};

struct ValidationMsgGroup
{
    qint32 kind = 0;
    qint32 type = 0;
    QList<CString> messages;
};

using ValidationMsgList = QList<ValidationMsgGroup *>;

// Appends a copy of the text.
void addValidationMessage(ValidationMsgGroup &group, const CString &text);
// Formats a printf-style pattern whose %s take the arguments in order and
// appends the result.  One argument is the rule; two patterns take two.
void addValidationMessageF(ValidationMsgGroup &group, const char *format, const char *argument);
void addValidationMessageF(ValidationMsgGroup &group, const char *format, const char *first, const char *second);

// Deletes every group of the list and empties it.
void deleteValidationGroups(ValidationMsgList &groups);
