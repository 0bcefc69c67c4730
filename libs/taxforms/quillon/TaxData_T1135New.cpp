#include "TaxData_T1135New.h"
#include "FormMath.h"

TaxData_T1135New::TaxData_T1135New(QObject *parent) : CTaxData_Form(KIND_FORM, kFormCode, parent) {}

void TaxData_T1135New::Calculate01() {}

// Reporter type 0 is an individual.
bool TaxData_T1135New::isIndividual() const
{
    return reporterType == 0;
}

int TaxData_T1135New::getT1135XMLContent(CString &body, QMap<QString, CString> &map) const
{
    map.insert("sin", sin.get());
    map.insert("lastName", lastName.get());
    map.insert("firstName", firstName.get());
    body += CString();
    return 0;
}

int TaxData_T1135New::calculateForm()
{
    Calculate01();
    return 0;
}
