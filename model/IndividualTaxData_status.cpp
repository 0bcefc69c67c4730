// Filing results kept in the filed form.
#include "IndividualTaxData.h"

#include <QDateTime>

#include "BwUtils.h"
#include "CTaxData_Form.h"
#include "FormFields.h"
#include "TaxEnums.h"

namespace {
// Keys of the filing fields, the same on every filed form.
constexpr const char *kStatus = "filingStatus";
constexpr const char *kTime = "filingTime";
constexpr const char *kConfirmation = "confirmation";
constexpr const char *kMessage = "message";

void recordT1(CTaxData_Form *t1, int status, const CString &text)
{
    const bool refile = fieldInt(t1, "refileFlag") != 0;
    if (status == 1) {
        setField(t1, kTime, QString(getCurTimeStr()));
        setField(t1, kStatus, refile ? 3 : 1);
        setField(t1, kConfirmation, QString(text));
        return;
    }
    if (status == -1) {
        setField(t1, kConfirmation, QString(text));
        setField(t1, kTime, QString(getCurTimeStr()));
    } else {
        setField(t1, kStatus, status);
    }
    if (refile)
        setField(t1, kStatus, 2);
}

void recordT1013(CTaxData_Form *form, int status, const CString &text)
{
    if (fieldInt(form, kStatus) == 1) {
        if (status != 1)
            return;
        setField(form, kTime, QString(getCurTimeStr()));
        setField(form, kConfirmation, QString(text));
        setField(form, kMessage, QString());
        return;
    }
    setField(form, kStatus, status);
    setField(form, kTime, QString(getCurTimeStr()));
    if (status == 1) {
        setField(form, kConfirmation, QString(text));
        setField(form, kMessage, QString());
    } else {
        setField(form, kMessage, QString(text));
    }
}

void recordT1135(CTaxData_Form *form, int status, const CString &text)
{
    const bool amended = fieldInt(form, "amended") != 0;
    setField(form, kStatus, status);
    setField(form, kTime, QString(getCurTimeStr()));
    if (status == 1) {
        setField(form, kConfirmation, QString(text));
        if (amended)
            setField(form, kStatus, 3);
    } else if (amended) {
        setField(form, kStatus, 2);
    }
}

void recordPad(CTaxData_Form *form, int status, const CString &text)
{
    if (status != 1)
        return;
    setField(form, kConfirmation, QString(text));
    setField(form, "requestDate", QDate::currentDate());
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setField(form, "note", QStringLiteral("You sent a PAD at %1, confirmation number [%2].").arg(now, text));
}
}

void IndividualTaxData::recordFilingStatus(int formCode, int status, const CString &text)
{
    switch (formCode) {
    case FORM_T1:
    case FORM_T1013:
    case FORM_T1135:
    case FORM_T185:
        break;
    default:
        return;
    }
    CTaxData_Form *form = getForm(formCode, 0, false);
    if (!form)
        return;
    switch (formCode) {
    case FORM_T1: recordT1(form, status, text); break;
    case FORM_T1013: recordT1013(form, status, text); break;
    case FORM_T1135: recordT1135(form, status, text); break;
    case FORM_T185: recordPad(form, status, text); break;
    }
}
