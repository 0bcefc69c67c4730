// The T183's document control number: made from the moment of signing, never
// from the SIN, and a number stored with the SIN is not handed on.
#include <QtTest>

#include "TaxData_T183New.h"

class TestControlNumber : public QObject
{
    Q_OBJECT

private slots:
    void controlNumber_data()
    {
        QTest::addColumn<QDateTime>("signedAt");
        QTest::addColumn<QString>("stored"); // null: calculated
        QTest::addColumn<QString>("dcn");
        QTest::newRow("signed") << QDateTime(QDate(2025, 3, 10), QTime(14, 5, 9)) << QString() << "T183250310140509";
        QTest::newRow("not signed") << QDateTime() << QString() << "";
        QTest::newRow("stored with the SIN") << QDateTime() << "T183046454286"
                                             << "";
        QTest::newRow("stored without the SIN") << QDateTime() << "D123"
                                                << "D123";
    }
    void controlNumber()
    {
        QFETCH(QDateTime, signedAt);
        QFETCH(QString, stored);
        TaxData_T183New t183;
        t183.sin = QStringLiteral("046454286");
        t183.signDateTime = signedAt;
        if (stored.isNull())
            t183.calculateForm();
        else
            t183.dcn = stored;
        CString out("untouched");
        t183.getDCN(out);
        QTEST(QString(out), "dcn");
        QVERIFY(!QString(out).contains("046454286"));
    }
};

QTEST_MAIN(TestControlNumber)
#include "tst_controlnumber.moc"
