// One edit on the T1 page of a large coupled return, as the user makes it:
// the amount typed into its editor and the editor left, which writes the
// field, recalculates the family, reloads the open pages and retitles the
// tree.  Each spouse holds its mandatory forms plus 40 forms and 100 slips.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <QApplication>
#include <QLineEdit>

#include "BaseTaxPage.h"
#include "BwMessages.h"
#include "CTaxData_Form.h"
#include "BenchFamily.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "TaxEnums.h"

namespace {
void fill(IndividualTaxData &p, int forms, int slips)
{
    BenchFamily::Fill how;
    how.inputsOnly = true;
    BenchFamily::fillPerson(p, forms, slips, how);
}

QLineEdit *editorOf(Form_Return &view, const QString &key)
{
    for (BaseTaxPage *page : view.openPages())
        if (auto *le = page->findChild<QLineEdit *>(QStringLiteral("fld_") + key))
            return le;
    return nullptr;
}

void BM_EditT1Amount(benchmark::State &state)
{
    auto *family = new FamilyTaxData(0);
    fill(*family->self(), int(state.range(0)), int(state.range(1)));
    fill(*family->spouse(), int(state.range(0)), int(state.range(1)));
    family->self()->setCoupledReturn(true);
    family->spouse()->setCoupledReturn(true);
    Form_Return view(nullptr, family, nullptr, nullptr, 1, 12); // owns the family
    QLineEdit *editor = editorOf(view, QStringLiteral("L10100"));
    if (!editor) {
        state.SkipWithError("no T1 editor");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        editor->setText(QString::number(50000 + (n++ % 7) * 1000));
        emit editor->textEdited(editor->text());
        emit editor->editingFinished();
    }
}
} // namespace

BENCHMARK(BM_EditT1Amount)
    ->Args({40, 100})
    ->Args({4, 10})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true); // the median is the figure that counts

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runQuietBenchmarks(argc, argv);
    return 0;
}
