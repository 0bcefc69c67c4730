#include "TaxData_TaxNote.h"
#include "FormMath.h"

TaxData_TaxNote::TaxData_TaxNote(QObject *parent) : CTaxData_Form(KIND_NOTE, 0, parent) {}

int TaxData_TaxNote::calculate()
{
    return 0;
}

void TaxData_TaxNote::getInstanceText(CString &out) const
{
    const QString t = text.get();
    out = t.left(t.indexOf(QLatin1Char('\n'))).trimmed();
}
