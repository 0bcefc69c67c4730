// The JSON wrapper's result rules: what parse keeps, what each lookup gives
// for a present, missing or differently typed member, and lastError.
#include <QtTest>

#include "CJsonWrapper.h"

class TestJsonWrapper : public QObject
{
    Q_OBJECT
private slots:
    // One answer text, one lookup by getString and getInt each.
    void lookups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("parsed");
        QTest::addColumn<int>("stringResult");
        QTest::addColumn<QString>("stringOut"); // "<untouched>": out left as it was
        QTest::addColumn<int>("intOut");        // -7: out left as it was
        QTest::addColumn<int>("lastError");     // after both lookups

        QTest::newRow("empty text") << ""
                                    << "a" << 99 << 99 << "<untouched>" << -7 << 99;
        QTest::newRow("HTML page") << "<html><body>502</body></html>"
                                   << "a" << 99 << 99 << "<untouched>" << -7 << 99;
        QTest::newRow("array: object stays empty") << "[{\"a\":\"x\"}]"
                                                   << "a" << 0 << 99 << "<untouched>" << -7 << 99;
        QTest::newRow("text member") << "{\"a\":\"x\"}"
                                     << "a" << 0 << 0 << "x" << 0 << 0;
        QTest::newRow("number as text is empty") << "{\"a\":5}"
                                                 << "a" << 0 << 0 << "" << 5 << 0;
        QTest::newRow("2.5 as int is 0") << "{\"a\":2.5}"
                                         << "a" << 0 << 0 << "" << 0 << 0;
        QTest::newRow("text as int is 0") << "{\"a\":\"12\"}"
                                          << "a" << 0 << 0 << "12" << 0 << 0;
        QTest::newRow("missing key") << "{\"a\":\"x\"}"
                                     << "b" << 0 << 99 << "<untouched>" << -7 << 99;
        QTest::newRow("null member") << "{\"a\":null}"
                                     << "a" << 0 << 0 << "" << 0 << 0;
    }
    void lookups()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(int, parsed);
        QFETCH(int, stringResult);
        QFETCH(QString, stringOut);
        QFETCH(int, intOut);
        QFETCH(int, lastError);

        CJsonWrapper json;
        QCOMPARE(json.lastError(), 0);
        QCOMPARE(json.parse(text), parsed);
        QCOMPARE(json.lastError(), parsed);
        QString s = QStringLiteral("<untouched>");
        QCOMPARE(json.getString(key, s), stringResult);
        QCOMPARE(s, stringOut);
        int i = -7;
        QCOMPARE(json.getInt(key, i), stringResult);
        QCOMPARE(i, intOut);
        QCOMPARE(json.lastError(), lastError);
    }

    // A failed parse keeps the object of the last good one; an array leaves
    // it too.
    void parseKeepsTheHeldObject()
    {
        CJsonWrapper json;
        QCOMPARE(json.parse("{\"a\":\"first\"}"), 0);
        QCOMPARE(json.parse("not json"), 99);
        QString s;
        QCOMPARE(json.getString("a", s), 0);
        QCOMPARE(s, QString("first"));
        QCOMPARE(json.parse("[1,2]"), 0);
        QCOMPARE(json.getString("a", s), 0);
    }

    // getBool never clears lastError; a missing key sets it.
    void boolLeavesLastError()
    {
        CJsonWrapper json;
        QCOMPARE(json.parse("{\"ok\":true,\"n\":1}"), 0);
        QString s;
        QCOMPARE(json.getString("missing", s), 99);
        QCOMPARE(json.getBool("ok"), true);
        QCOMPARE(json.lastError(), 99);
        QCOMPARE(json.getBool("n"), false); // not a bool
        QCOMPARE(json.getString("ok", s), 0);
        QCOMPARE(json.lastError(), 0);
        QCOMPARE(json.getBool("missing"), false);
        QCOMPARE(json.lastError(), 99);
    }

    void arraysAndObjects()
    {
        CJsonWrapper json;
        QCOMPARE(json.parse("{\"data\":[{\"v\":3}],\"o\":{\"k\":1},\"s\":\"x\"}"), 0);
        QCOMPARE(json.getArray("data").size(), 1);
        QVERIFY(json.getArray("s").isEmpty());
        QVERIFY(json.getArray("missing").isEmpty());
        QCOMPARE(json.getObject("o").value("k").toInt(), 1);
        QVERIFY(json.getObject("data").isEmpty());
        QCOMPARE(json.lastError(), 0);
    }

    // setString replaces a member; toString is compact.
    void setStringAndToString()
    {
        CJsonWrapper json;
        QCOMPARE(json.parse("{\"a\":\"old\"}"), 0);
        QCOMPARE(json.setString("a", "new"), 0);
        QCOMPARE(json.setString(nullptr, "x"), 99);
        QString out;
        QCOMPARE(json.toString(out), 0);
        QCOMPARE(out, QString("{\"a\":\"new\"}"));
    }
};

QTEST_GUILESS_MAIN(TestJsonWrapper)
#include "tst_jsonwrapper.moc"
