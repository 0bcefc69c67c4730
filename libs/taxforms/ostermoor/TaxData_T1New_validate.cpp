// Own check of the T1: the identification the agency cannot do without,
// and the review warnings on what a filing would leave out and on the
// credit lines the calculation now works out.
#include "TaxData_T1New.h"
#include "BwUtils.h"
#include "FilingPhone.h"
#include "FormMath.h"
#include <QLocale>

int TaxData_T1New::validate(int, QList<CString> &messages)
{
    const int before = messages.size();
    if (!CheckSIN(sin.RemoveBlanks()))
        messages.append(CString("Social insurance number on page 1 of T1 is missing or invalid."));
    if (familyName.IsEmptyIfRemoveBlank())
        messages.append(CString("Last name on page 1 of T1 is missing."));
    return messages.size() - before;
}

void TaxData_T1New::collectReviewWarnings(QList<CString> &warnings) const
{
    if (isUnsendablePhone(telephone.get()))
        warnings.append(CString("The telephone number on page 1 of T1 is not a 10-digit number with its area code, "
                                "so it will be left out of an electronic filing. Correct it, or leave it empty."));
    // A credit typed on its line (as files of earlier versions hold it) with
    // nothing on the lines that now work it out.
    using FormMath::entered;
    if (entered(L33200) && (computedLines & kComputed33200) == 0)
        warnings.append(CString("Line 33200 of T1 holds a typed amount of allowable medical expenses. The amount is "
                                "now worked out from the medical expenses: enter them on line 33099 (or in the "
                                "medical expenses wizard) and, for other dependants, on line 33199, or the typed "
                                "amount is claimed as it stands."));
    if (entered(L41000) && (computedLines & kComputed41000) == 0)
        warnings.append(CString("Line 41000 of T1 holds a typed federal political contribution tax credit. The "
                                "credit is now worked out from the contributions: enter them on line 40900, or the "
                                "typed amount is claimed as it stands."));
    if ((computedLines & kComputed33199) != 0 && entered(L33199))
        warnings.append(
            CString(QStringLiteral("Line 33199 of T1: each other dependant's medical expenses are claimed "
                                   "less the lesser of %1% of that dependant's net income and $%2, and the "
                                   "program takes every dependant's net income as 0. Where a dependant had "
                                   "net income, reduce that dependant's medical expenses by %1% of it (at "
                                   "most $%2).")
                        .arg(TaxRules2024::kMedicalNetIncomeRate * 100.0)
                        .arg(QLocale(QLocale::English).toString(TaxRules2024::kMedicalThresholdMax, 'f', 0))));
}
