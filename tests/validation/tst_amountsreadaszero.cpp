// A return file or a download that holds an amount that is no finite number:
// the amount is read as 0 and the validation names the form and the line.
#include <QBuffer>
#include <QtEndian>
#include <QtTest>
#include <cstring>
#include <limits>

#include "AmountChecks.h"
#include "AmountsReadAsZero.h"
#include "Edition.h"
#include "ReturnBuilder.h"
#include "ReturnFile.h"
#include "ReturnFileBytes.h"
#include "TaxData_Sch3.h"
#include "TaxData_Slip_T4.h"
#include "TaxEnums.h"
#include "TaxSlipKinds.h"
#include "ValidationMsgGroup.h"

namespace {
// Every message of the person's validation, as "<kind>/<type>: <text>".
QStringList messagesOf(IndividualTaxData &person)
{
    ValidationMsgList groups;
    checkAmountsReadAsZero(person, groups);
    QStringList out;
    for (const ValidationMsgGroup *g : groups)
        for (const CString &m : g->messages)
            out << QStringLiteral("%1/%2: %3").arg(g->kind).arg(g->type).arg(QString(m));
    deleteValidationGroups(groups);
    return out;
}

const QString kT4Line14 = QStringLiteral("%1/%2: T4, line 14 (Employment income): the amount read was not a number "
                                         "and is taken as 0; please enter the right amount.")
                              .arg(VALMSG_SLIP)
                              .arg(SLIP_T4);
} // namespace

class TestAmountsReadAsZero : public QObject
{
    Q_OBJECT
private slots:
    void returnFile_data()
    {
        QTest::addColumn<double>("stored");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity();
    }
    // T4 box 14 and a Schedule 3 cost are stored as the figure; box 22 and
    // the row's proceeds stay sound.
    void returnFile()
    {
        QFETCH(double, stored);
        QByteArray bytes;
        {
            ReturnBuilder b;
            IndividualTaxData *ann = b.person(b.self(), "Ann", "Lee", QDate(1980, 5, 1));
            b.slip(ann, SLIP_T4, {{"B14", 58250.25}, {"B22", 9120.5}});
            auto *sch3 = static_cast<TaxData_Sch3 *>(b.form(ann, FORM_SCH3));
            CTableField &rows = sch3->equityEntries;
            rows.setRowCount(1);
            rows.setCell(0, rows.columnIndex("acb"), 4321.75);
            rows.setCell(0, rows.columnIndex("proceeds"), 5000.0);
            bytes = returnFileBytes(b.family());
        }
        for (double marker : {58250.25, 4321.75}) {
            QCOMPARE(bytes.count(doubleBytes(marker)), 1);
            bytes.replace(doubleBytes(marker), doubleBytes(stored));
        }

        FamilyTaxData family(0);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(readReturnFile(family, g_editionCode, &buffer), int(RETFILE_OK));
        IndividualTaxData *ann = family.self();
        auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(ann->slips().first()->object);
        QVERIFY(t4);
        QCOMPARE(t4->B14.get(), 0.0);
        QCOMPARE(t4->B22.get(), 9120.5);
        auto *sch3 = dynamic_cast<TaxData_Sch3 *>(ann->getForm(FORM_SCH3, 0, false));
        QVERIFY(sch3);
        const CTableField &rows = sch3->equityEntries;
        QCOMPARE(rows.num(0, rows.columnIndex("acb")), 0.0);
        QCOMPARE(rows.num(0, rows.columnIndex("proceeds")), 5000.0);

        const QStringList messages = messagesOf(*ann);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0), kT4Line14);
        QVERIFY2(messages.at(1).startsWith(QStringLiteral("%1/%2: ").arg(VALMSG_FORM).arg(FORM_SCH3)),
                 qPrintable(messages.at(1)));
        QVERIFY2(
            messages.at(1).contains(QLatin1String("Shares and units disposed of: the amount read was not a number")),
            qPrintable(messages.at(1)));

        // An amount entered again is no longer reported.
        t4->B14 = 100.0;
        QCOMPARE(messagesOf(*ann).size(), 1);
    }

    void download_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reported");
        QTest::newRow("NaN") << "NaN" << true;
        QTest::newRow("inf") << "inf" << true;
        QTest::newRow("-Infinity") << " -Infinity " << true;
        QTest::newRow("beyond a double") << "1e999" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("words") << "abc" << false;
    }
    void download()
    {
        QFETCH(QString, text);
        QFETCH(bool, reported);
        ReturnBuilder b;
        IndividualTaxData *ann = b.person(b.self(), "Ann", "Lee", QDate(1980, 5, 1));
        auto *form = static_cast<TaxData_Slip_T4 *>(b.slip(ann, SLIP_T4));
        form->B14 = 3.0;
        TaxSlipT4 slip;
        slip.slipType = SLIP_T4;
        slip.boxValues["14"] = CString(text);
        slip.boxValues["22"] = CString("9120.50");
        slip.applyToForm(form);
        QCOMPARE(form->B14.get(), 0.0);
        QCOMPARE(form->B22.get(), 9120.5);
        QCOMPARE(messagesOf(*ann), reported ? QStringList{kT4Line14} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestAmountsReadAsZero)
#include "tst_amountsreadaszero.moc"
