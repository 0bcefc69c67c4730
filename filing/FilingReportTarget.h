#pragma once
// Where a filing dialog reports an outcome to the e-signature service: the
// return view implements it, so the filing dialogs need no workspace header.
#include <QString>

class FilingReportTarget
{
public:
    virtual ~FilingReportTarget() = default;
    // The outcome of one filing of formCode: accepted with its confirmation
    // number, or rejected with its code text, and the agency's message.
    // The dialogs do not read the result.
    virtual int reportFilingOutcome(int formCode, bool accepted, const QString &text, const QString &message) = 0;
};
