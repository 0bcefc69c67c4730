// The body of the slip summary page: how many slips the person has and, for
// the T3, T4, T4A and T5 slips, the totals of their main boxes.
#include <QTextStream>

#include "CString.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "SlipSummary.h"
#include "SlipTotals.h"
#include "TaxEnums.h"

int writeSlipSummary(IndividualTaxData &person, QTextStream &stream)
{
    stream << "*this summary is only for purpose of return preparation check, not accurate/full*<br><br>\n";
    stream << "<b>There are totally " << static_cast<unsigned>(person.slips().size()) << " tax slip(s)</b><br><br>\n";

    SlipTotals totals;
    SlipFormSet formTypes;
    if (!person.slips().isEmpty())
        person.accumulateSlipTotals(totals, formTypes);

    int t3 = 0, t4 = 0, t4a = 0, t5 = 0;
    for (const ReturnEntry *e : person.slips()) {
        switch (e->type) {
        case SLIP_T3: ++t3; break;
        case SLIP_T4: ++t4; break;
        case SLIP_T4A: ++t4a; break;
        case SLIP_T5: ++t5; break;
        default: break;
        }
    }

    CString table;
    if (t3 > 0) {
        stream << "<br><br>T3 tax slip: " << t3 << " <br>";
        totals.writeT3Table(table);
        stream << table;
    }
    if (t4 > 0) {
        stream << "<br><br>T4 tax slip: " << t4 << " <br>\n";
        totals.writeT4Table(table);
        stream << table;
    }
    if (t4a > 0) {
        stream << "<br><br>T4A tax slip: " << t4a << " <br>";
        totals.writeT4ATable(table);
        stream << table;
    }
    if (t5 > 0) {
        stream << "<br><br>T5 tax slip: " << t5 << " <br>\n";
        totals.writeT5Table(table);
        stream << table;
    }
    return 0;
}

void writeSlipSummary(FamilyTaxData &family, QTextStream &stream)
{
    if (IndividualTaxData *p = family.personAt(family.currentPersonIndex()))
        writeSlipSummary(*p, stream);
}
