// By-key access to form fields: a write to a key the object does not carry
// fails loudly instead of doing nothing.
#include <QtTest>

#include "FormFields.h"
#include "TaxData_T1New.h"

namespace {
QStringList g_unknown;
void recordUnknown(const CTaxData_Form *form, const char *key)
{
    g_unknown << QStringLiteral("%1.%2").arg(form->metaObject()->className(), key);
}
} // namespace

class TestFormFields : public QObject
{
    Q_OBJECT
private slots:
    void knownKeyWritesTheMember()
    {
        TaxData_T1New t1;
        QVERIFY(setField(&t1, "L15000", 1234.5));
        QCOMPARE(double(t1.L15000), 1234.5);
        QVERIFY(setField(&t1, "givenName", QStringLiteral("Ann")));
        QCOMPARE(QString(t1.givenName), QStringLiteral("Ann"));
        QCOMPARE(fieldAmount(&t1, "L15000"), 1234.5);
    }

    void unknownKeyReachesTheHandler()
    {
        g_unknown.clear();
        const UnknownFieldHandler before = setUnknownFieldHandler(recordUnknown);
        TaxData_T1New t1;
        // A mistyped key: one letter off.
        QVERIFY(!setField(&t1, "L1500", 1.0));
        setUnknownFieldHandler(before);
        QCOMPARE(g_unknown, QStringList{QStringLiteral("TaxData_T1New.L1500")});
        QCOMPARE(double(t1.L15000), 0.0);
        // No object is no write, and nothing to report.
        QVERIFY(!setField(nullptr, "L15000", 1.0));
        QCOMPARE(g_unknown.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFormFields)
#include "tst_formfields.moc"
