// One person's downloaded tax data: reading the item, list capacities, the
// amount look-ups, the downloaded-data page, and the refund set-off table.
#include <QtTest>
#include <functional>

#include "RefundSetoffProgramTable.h"
#include "TddFixture.h"

namespace {
// The page of a record holding only its identifier, up to its slips.
const char kIdOnlyHead[] = "<body>\n"
                           "<h3>SIN: 046454286, update time: 2025-03-01T10:00:00</h3><br>\n"
                           "<h3>Summary</h3>"
                           "Client may be able to claim disability tax credit: <br>\n"
                           "Instalment: 0.0<br>\n"
                           "Canada Training Credit Limit: <br>\n"
                           "EI Election on self-employment: <br>\n"
                           "HBP Update Time: <br>\n"
                           "HBP Repayable Balance: <br>\n"
                           "HBP Repayment up-to-date: 0.0<br>\n"
                           "HBP Required Repayment Remaining: 0.0<br>\n"
                           "LLP Update Time: <br>\n"
                           "LLP Outstanding Balance: 0.0<br>\n"
                           "LLP Repayment up-to-date: 0.0<br>\n"
                           "LLP Remaining Balance: 0.0<br>\n"
                           "RRSP Update Time: <br>\n"
                           "RRSP Deduction Limit: <br>\n"
                           "RRSP Unused Amount: <br>\n"
                           "<ul></ul></h3><br>\n"
                           "<h3>CarryOver Amounts</h3><br>"
                           "<br><br>\n";

const QString kId = QStringLiteral("<IndividualTaxpayerIdentifier>abc123</IndividualTaxpayerIdentifier>");

QString repeat(const QString &piece, int n)
{
    QString out;
    for (int i = 1; i <= n; ++i)
        out += piece.arg(i);
    return out;
}

QString pageOf(const TDDTaxDataOnePerson &p)
{
    CString html;
    p.toHtml(html, "046454286", "2025-03-01T10:00:00");
    return html;
}

using Count = std::function<int(const TDDTaxDataOnePerson &)>;

} // namespace

Q_DECLARE_METATYPE(Count)

class TestTddTaxData : public QObject
{
    Q_OBJECT

private slots:
    void withoutIdentifierNothingIsRead()
    {
        int result = 0;
        const auto p =
            personFrom("<Summary><InstalmentAmount>5</InstalmentAmount><UnfiledReturn><TaxYear>2020</TaxYear>"
                       "</UnfiledReturn></Summary><Slips><T4Slip/></Slips>",
                       &result);
        QCOMPARE(result, -1);
        QVERIFY(p->instalmentAmount.empty());
        QVERIFY(p->unfiledReturnYears.empty());
        QVERIFY(p->slips.empty());
    }

    void identifierOnly()
    {
        int result = -5;
        const auto p = personFrom(kId, &result);
        QCOMPARE(result, 0);
        QCOMPARE(p->identifier, std::string("abc123"));
        QCOMPARE(p->getHBPRequiredRepayment("2024"), 0.0);
        QCOMPARE(p->getLLPRequiredRepayment("2024"), 0.0);
        QCOMPARE(p->getFederalTuitionCarryForward("2023"), 0.0);
        QCOMPARE(p->getProvincialTuitionCarryForward("2023"), 0.0);
        QVERIFY(p->slips.empty() && p->refundSetoffs.empty() && p->nonCapitalLosses.empty());
        QVERIFY(!p->hasFHSAPlan);
    }

    // Every list stops at its capacity.
    void capacities_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<Count>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("11 HBP repayments")
            << "<Summary><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
                   + repeat("<RequiredRepayment year=\"20%1\">10</RequiredRepayment>", 11)
                   + "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>"
            << Count([](const TDDTaxDataOnePerson &p) { return int(p.hbpRequiredRepayments.size()); }) << 10;
        QTest::newRow("41 set-offs")
            << "<Client><RefundSetOffs>"
                   + repeat("<RefundSetoff><RefundSetoffProgramCode>X%1</RefundSetoffProgramCode></RefundSetoff>", 41)
                   + "</RefundSetOffs></Client>"
            << Count([](const TDDTaxDataOnePerson &p) { return int(p.refundSetoffs.size()); }) << 40;
        QTest::newRow("21 reassessment years")
            << "<Client><ReassessmentInProgress>" + repeat("<ReassessmentTaxYear>20%1</ReassessmentTaxYear>", 21)
                   + "</ReassessmentInProgress></Client>"
            << Count([](const TDDTaxDataOnePerson &p) { return int(p.reassessmentTaxYears.size()); }) << 20;
        QTest::newRow("101 non-capital losses")
            << "<CarryOver><NonCapitalLosses>" + repeat("<Loss><TaxYear>%1</TaxYear></Loss>", 101)
                   + "</NonCapitalLosses></CarryOver>"
            << Count([](const TDDTaxDataOnePerson &p) { return int(p.nonCapitalLosses.size()); }) << 100;
        QTest::newRow("101 unfiled years")
            << "<Summary><UnfiledReturn>" + repeat("<TaxYear>%1</TaxYear>", 101) + "</UnfiledReturn></Summary>"
            << Count([](const TDDTaxDataOnePerson &p) { return int(p.unfiledReturnYears.size()); }) << 100;
    }
    void capacities()
    {
        QFETCH(QString, inner);
        QFETCH(Count, count);
        QFETCH(int, expected);
        const auto p = personFrom(kId + inner);
        QCOMPARE(count(*p), expected);
    }

    void repaymentLookUps()
    {
        const auto p = personFrom(kId + "<Summary><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
                                  + repeat("<RequiredRepayment year=\"20%1\">1</RequiredRepayment>", 10)
                                  + "<RequiredRepayment year=\"2099\">9</RequiredRepayment>"
                                    "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan>"
                                    "<LifeLongLearningPlan><LifeLongLearningPlanRequiredRepaymentAmount>"
                                    "<RequiredRepayment>5</RequiredRepayment>"
                                    "<RequiredRepayment year=\"2024\">1,200.50</RequiredRepayment>"
                                    "<RequiredRepayment year=\"2024\">7</RequiredRepayment>"
                                    "</LifeLongLearningPlanRequiredRepaymentAmount></LifeLongLearningPlan></Summary>"
                                    "<CarryOver><ProvincialTuitionEducationTextBookAmounts><A><TaxYear>2023</TaxYear>"
                                    "<CarryForwardAvailableAmount>250</CarryForwardAvailableAmount></A>"
                                    "</ProvincialTuitionEducationTextBookAmounts></CarryOver>");
        QCOMPARE(p->getHBPRequiredRepayment("2099"), 0.0); // only in the eleventh
        QCOMPARE(p->getHBPRequiredRepayment("2010"), 1.0);
        QCOMPARE(p->getLLPRequiredRepayment("2024"), 1200.5); // the first of two
        QCOMPARE(p->llpRequiredRepayments[0].year, std::string());
        QCOMPARE(p->getLLPRequiredRepayment(""), 0.0);           // a yearless record never matches
        QCOMPARE(p->getFederalTuitionCarryForward("2023"), 0.0); // "2023 " is not "2023"
        QCOMPARE(p->getProvincialTuitionCarryForward("2023"), 250.0);
    }

    void listsReadFromSiblings()
    {
        const auto p = personFrom(kId
                                  + "<Summary><UnfiledReturn><TaxYear>2021</TaxYear><Year>2022</Year>"
                                    "</UnfiledReturn></Summary><CarryOver><BusinessInvestmentLossAmounts>"
                                    "<BusinessInvestmentLossAmount>300</BusinessInvestmentLossAmount>"
                                    "<BusinessInvestmentLossAmount year=\"2020\">40</BusinessInvestmentLossAmount>"
                                    "</BusinessInvestmentLossAmounts></CarryOver>");
        QCOMPARE(p->unfiledReturnYears, (std::vector<std::string>{"2021", "2022"}));
        QCOMPARE(int(p->businessInvestmentLosses.size()), 2);
        QCOMPARE(p->businessInvestmentLosses[0]->year, std::string());
        QCOMPARE(p->businessInvestmentLosses[0]->amount, std::string("300"));
        QCOMPARE(p->businessInvestmentLosses[1]->year, std::string("2020"));
    }

    void allZero_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<bool>("allZero");
        QTest::newRow("zeros, empty, text") << QStringList{"0", "0.00", "", "abc", "0", ""} << true;
        QTest::newRow("one cent") << QStringList{"0", "0.00", "", "abc", "0.01", ""} << false;
        QTest::newRow("negative") << QStringList{"-1", "", "", "", "", ""} << false;
    }
    void allZero()
    {
        QFETCH(QStringList, amounts);
        QFETCH(bool, allZero);
        RRSPContributionRecord r;
        r.taxYear = "2023";
        std::string *fields[] = {&r.undeductedContributionsAmount,     &r.currentYearContributionsAmount,
                                 &r.totalAvailableContributionsAmount, &r.repaymentToHBPorLLPAmount,
                                 &r.contributionsDeductedAmount,       &r.totalUnclaimedRRSPContributionsAmount};
        for (int i = 0; i < 6; ++i)
            *fields[i] = amounts[i].toStdString();
        QCOMPARE(TDDTaxDataOnePerson::isAllZero(r), allZero);
    }

    // --- the page ---------------------------------------------------------

    void pageOfAnIdentifierOnly()
    {
        const auto p = personFrom(kId);
        const QString expected = QString::fromUtf8(kIdOnlyHead) + "</body>\n";
        QCOMPARE(pageOf(*p), expected);
    }

    void pageSections()
    {
        const auto p = personFrom(
            kId
            + "<Summary><RRSPContributionHistory><RRSPContribution><TaxYear>2022</TaxYear></RRSPContribution>"
              "<RRSPContribution><TaxYear>2023</TaxYear></RRSPContribution></RRSPContributionHistory>"
              "<HomeBuyerPlan><HomeBuyerPlanRepayableBalanceAmount>5000</HomeBuyerPlanRepayableBalanceAmount>"
              "<HomeBuyerPlanRequiredRepaymentAmount><RequiredRepayment year=\"2024\">1000</RequiredRepayment>"
              "<RequiredRepayment year=\"2025\">1000</RequiredRepayment></HomeBuyerPlanRequiredRepaymentAmount>"
              "</HomeBuyerPlan><UncashedChequeIndicator>Y</UncashedChequeIndicator>"
              "<ReturnedMailIndicator>true</ReturnedMailIndicator>"
              "<ElectronicCorrespondenceIndicator>E&amp;M</ElectronicCorrespondenceIndicator></Summary>"
              "<CarryOver><NonCapitalLosses><L><TaxYear>2022</TaxYear>"
              "<CurrentYearNonCapitalLossAmount>100</CurrentYearNonCapitalLossAmount></L>"
              "<L><TaxYear>2023</TaxYear></L></NonCapitalLosses>"
              "<FederalTuitionEducationTextBookAmounts><T><TaxYear>2023</TaxYear></T>"
              "</FederalTuitionEducationTextBookAmounts><BusinessInvestmentLossAmounts>"
              "<BusinessInvestmentLossAmount year=\"2021\">75</BusinessInvestmentLossAmount>"
              "</BusinessInvestmentLossAmounts></CarryOver>");
        const QString page = pageOf(*p);
        // An all-zero history keeps its heading and closing line break only.
        QVERIFY(page.contains("EI Election on self-employment: <br>\n<br>\n"
                              "<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n<br>\nHBP Update Time: <br>\n"));
        // No update date: the repayments follow the HBP lines with no break.
        QVERIFY(page.contains("HBP Required Repayment Remaining: 0.0<br>\n"
                              "HBP Required Repayment: tax year: 2024, required amount: 1000<br>\n"
                              "HBP Required Repayment: tax year: 2025, required amount: 1000<br>\n"
                              "LLP Update Time: <br>\n"));
        QVERIFY(page.contains("<ul><li>- has uncashed cheque(s)<br>\n<li>- Return Mail Elected<br>\n"
                              "<li>- Electronic Correspondence Preference Indicator = E&amp;M<br>\n</ul></h3>"));
        // Three of the six carry-over lists, in table order.
        QCOMPARE(page.count("<h4>Total records: "), 3);
        QVERIFY(page.contains("<h3>CarryOver Amounts</h3><br><br>\n"
                              "<h4>Total records: 2 - Non-Capital Loss</h4>\n<p>Tax Year: 2022<br>\n"
                              "Current Year Non-Capital Loss Amount: 100<br>\n"
                              "Prior Year Non-Capital Loss Amount: <br>\n"
                              "Subsequent Year Non-Capital Loss Amount: <br>\n<br>\nTax Year: 2023<br>\n"));
        const int nonCapital = page.indexOf("- Non-Capital Loss"), federal = page.indexOf("- Federal Tuition");
        const int business = page.indexOf("<h4>Total records: 1 - Business Investment Loss Amounts</h4>\n"
                                          "<font color=\"#000000\">Tax Year: 2021<br>\nLoss Amount: 75<br>\n"
                                          "<br>\n</font>");
        QVERIFY(nonCapital > 0 && federal > nonCapital && business > federal);
        QVERIFY(page.contains("<h4>Total records: 1 - Federal Tuition Education Textbook Amounts</h4>\n<font>"));
        QVERIFY(!page.contains("Capital Gain"));
    }

    void pageSlipsInOrderAndEscaped()
    {
        const auto p = personWithSlips(
            "<T4Slip><EmployerName>Ben &amp; Jerry</EmployerName></T4Slip><T5Slip/><T4ESlip/><RC62Slip/>"
            "<T5013Slip><PayerName>A&amp;B &lt;Co&gt;</PayerName></T5013Slip>");
        // The remark comes from the Slips element: parse one with a remark too.
        const auto r = personFrom(kId + "<Slips remark=\"x&lt;y\"/>");
        const QString page = pageOf(*p);
        QVERIFY(page.contains("<h3>Tax Slips, number of slips = 5</h3><br>\n"
                              "<b><font color='red'>1 - T4</font></b><br>Tax Year: <br>\nVersion: <br>\n"
                              "Employer: Ben &amp; Jerry<br>\n"));
        int last = 0;
        for (const char *header : {"1 - T4<", "2 - T5<", "3 - T4E<", "4 - RC62<", "5 - T5013<"}) {
            const int at = page.indexOf(QLatin1String(header));
            QVERIFY2(at > last, header);
            last = at;
        }
        QVERIFY(page.contains("<h4>Payer: A&amp;B &lt;Co&gt;<br>\n</h4><br>\n</body>\n"));
        QVERIFY(!page.contains("remarked"));
        QVERIFY(pageOf(*r).endsWith("<h3>Tax Slips, remarked as x&lt;y</h3><br>\n</body>\n"));
        QVERIFY(!pageOf(*r).contains("number of slips"));
    }

    // A page of two slips compared whole: prefixed and lower-case kind
    // names, labelled boxes in key order, an unlabelled box left out, and
    // non-ASCII texts escaped like any other.
    void pageOfTwoSlipsWhole()
    {
        const auto p = personFrom(
            kId
            + QString::fromUtf8("<Slips><ns2:T4Slip><TaxYear>2024</TaxYear>"
                                "<EmployerName>Caf\xc3\xa9 &lt;Nord&gt;</EmployerName>")
            + box("16A", "7.5") + box("14", "1200") + box("10", "QC")
            + QString::fromUtf8("</ns2:T4Slip><t4aslip><SlipVersionDescription>Amended</SlipVersionDescription>"
                                "<PayerName>\xc3\x89mile &quot;\xc3\x89&quot;</PayerName>")
            + box("99", "5") + box("20", "0") + "</t4aslip></Slips>");
        const QString expected = QString::fromUtf8(kIdOnlyHead)
                                 + QString::fromUtf8("<h3>Tax Slips, number of slips = 2</h3><br>\n"
                                                     "<b><font color='red'>1 - T4</font></b><br>"
                                                     "Tax Year: 2024<br>\n"
                                                     "Version: <br>\n"
                                                     "Employer: Caf\xc3\xa9 &lt;Nord&gt;<br>\n"
                                                     "Box 10 - Province: QC<br>\n"
                                                     "Box 28 - CPP/QPP exempt: 0<br>\n"
                                                     "Box 28 - EI exempt: 0<br>\n"
                                                     "Box 28 - PPIP exempt: 0<br>\n"
                                                     "Box 14 - Employment income: 1200<br>\n"
                                                     "Box 16A - 2nd CPP Contribution: 7.5<br>\n"
                                                     "<br>\n"
                                                     "<b><font color='red'>2 - T4A</font></b><br>"
                                                     "Tax Year: <br>\n"
                                                     "Version: Amended<br>\n"
                                                     "<h4>Payer: \xc3\x89mile &quot;\xc3\x89&quot;<br>\n</h4>"
                                                     "Box 20 - Self-employment commission: 0<br>\n"
                                                     "<br>\n"
                                                     "</body>\n");
        QCOMPARE(pageOf(*p), expected);
    }

    // --- refund set-off programs ---------------------------------------------

    void setoffPrograms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("contact");
        QTest::newRow("PFRA") << "PFRA"
                              << "Toll-Free        800-282-6249 Ext";
        QTest::newRow("PSED first line") << "PSED"
                                         << "No number available - destination 1";
        QTest::newRow("BCECTB after a line break") << "BCECTB"
                                                   << "No number available - BCECTB";
        QTest::newRow("trailing 0xFF") << "TRSP"
                                       << "No number available";
        QTest::newRow("listed twice") << "NLIS"
                                      << "No number available";
        QTest::newRow("last code") << "NLTR"
                                   << "No number available";
        QTest::newRow("padded key not matched") << "PFRA "
                                                << "";
        QTest::newRow("unknown") << "ZZZZ"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void setoffPrograms()
    {
        QFETCH(QString, code);
        QFETCH(QString, contact);
        QCOMPARE(QString::fromStdString(findRefundSetoffProgram(code.toStdString())), contact);
        QCOMPARE(refundSetoffLoadCount(), 1);
    }

    void setoffContactOnTheRecord()
    {
        const auto p = personFrom(kId
                                  + "<Client><RefundSetoffCode>1</RefundSetoffCode><RefundSetOffs><RefundSetoff>"
                                    "<RefundSetoffProgramCode>PFRA</RefundSetoffProgramCode>"
                                    "<RefundSetoffProgramID>10</RefundSetoffProgramID>"
                                    "<RefundSetoffProgramAmount>12.00</RefundSetoffProgramAmount></RefundSetoff>"
                                    "<RefundSetoff><RefundSetoffProgramCode>QQ</RefundSetoffProgramCode>"
                                    "</RefundSetoff></RefundSetOffs></Client>");
        QCOMPARE(int(p->refundSetoffs.size()), 2);
        QCOMPARE(p->refundSetoffs[0].programContact, std::string("Toll-Free        800-282-6249 Ext"));
        QCOMPARE(p->refundSetoffs[0].refundSetoffProgramAmount, std::string("12.00"));
        QCOMPARE(p->refundSetoffs[1].programContact, std::string());
        QCOMPARE(refundSetoffLoadCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTddTaxData)
#include "tst_tddtaxdata.moc"
