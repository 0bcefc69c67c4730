// Reading and rendering one person's Auto-Fill item with 2,048 slips (the
// list's capacity), mixed kinds with a dozen boxes each, plus a full summary
// and carry-over part.  The median of the whole step is printed at the end
// (target: under 50 ms).
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QString>
#include <tinyxml.h>

#include "TDDTaxDataOnePerson.h"

namespace {

std::string makeItem()
{
    static const char *const kinds[] = {"T4Slip", "T4ASlip", "T5Slip", "T3Slip", "T4RSPSlip", "T2202Slip"};
    QString xml = QStringLiteral(
        "<IndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>0f1e2d</IndividualTaxpayerIdentifier>"
        "<Summary><InstalmentAmount>1200.00</InstalmentAmount><RRSPContributionHistory>");
    for (int y = 2015; y < 2024; ++y)
        xml += QStringLiteral("<RRSPContribution><TaxYear>%1</TaxYear><UndeductedContributionsAmount>100"
                              "</UndeductedContributionsAmount></RRSPContribution>")
                   .arg(y);
    xml += QStringLiteral("</RRSPContributionHistory></Summary><CarryOver><NonCapitalLosses>");
    for (int y = 2010; y < 2024; ++y)
        xml += QStringLiteral(
                   "<L><TaxYear>%1</TaxYear><CurrentYearNonCapitalLossAmount>5</CurrentYearNonCapitalLossAmount>"
                   "</L>")
                   .arg(y);
    xml += QStringLiteral("</NonCapitalLosses></CarryOver><Slips>");
    for (int i = 0; i < 2048; ++i) {
        const char *kind = kinds[i % 6];
        xml += QStringLiteral("<ns2:%1><ns2:TaxYear>2024</ns2:TaxYear><SlipVersionDescription>Original"
                              "</SlipVersionDescription><ns2:PayerName>Payer &amp; Co %2</ns2:PayerName>")
                   .arg(QLatin1String(kind))
                   .arg(i);
        for (const char *b : {"10", "14", "16", "16A", "18", "20", "22", "24", "26", "28", "104", "135"})
            xml += QStringLiteral("<Amount boxNumber=\"%1\">%2.25</Amount>").arg(QLatin1String(b)).arg(i);
        xml += QStringLiteral("</ns2:%1>").arg(QLatin1String(kind));
    }
    xml += QStringLiteral("</Slips></IndividualIncomeTaxDataItem>");
    return xml.toStdString();
}

// Parse the item text, read the person and render the page: what storing one
// downloaded person costs besides the database.
size_t parseAndRender(const std::string &item)
{
    TiXmlDocument doc;
    doc.SetTabSize(0); // as the download does: no row and column tracking
    doc.Parse(item.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TDDTaxDataOnePerson person(2024);
    person.parse(doc.RootElement());
    CString html;
    person.toHtml(html, "046454286", "2025-03-01T10:00:00");
    return size_t(html.size()) + person.slips.size();
}

void BM_ParseAndRender2048Slips(benchmark::State &state)
{
    const std::string item = makeItem();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseAndRender(item));
}

} // namespace

BENCHMARK(BM_ParseAndRender2048Slips)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    runQuietBenchmarks(argc, argv);
    const std::string item = makeItem();
    parseAndRender(item);
    const double ms = medianMillis(21, [&] { benchmark::DoNotOptimize(parseAndRender(item)); });
    std::printf("\nAuto-Fill item of 2048 slips (%zu bytes): parse and render %.1f ms (target < 50)\n", item.size(),
                ms);
    return 0;
}
