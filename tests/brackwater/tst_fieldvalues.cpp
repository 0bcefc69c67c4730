// Value rules every field kind shares: copy and comparison only within one
// kind, reset to the default, dates cleared by blanks, and damaged date-time
// bytes refused.
#include <QtTest>
#include <QBuffer>
#include <QDataStream>
#include <cmath>
#include <limits>

#include "CField.h"
#include "CFieldList.h"

class TestFieldValues : public QObject
{
    Q_OBJECT
private slots:
    void copyAndCompareStayWithinOneKind()
    {
        CIntField i(nullptr, "i", nullptr, nullptr, 0, 0, 7);
        CBoolField b(nullptr, "b", nullptr, nullptr, 0, 0, true);
        CIntField j(nullptr, "j");
        // Both keep a 32-bit word, yet other kinds are never copied or equal.
        QVERIFY(!b.copyValueFrom(i));
        QCOMPARE(b.get(), 1);
        QVERIFY(!i.sameValue(b));
        QVERIFY(j.copyValueFrom(i));
        QCOMPARE(j.get(), 7);
        QVERIFY(j.sameValue(i));

        CStringField s(nullptr, "s", nullptr, nullptr, 0, 0, "a");
        CTableField t(nullptr, "t", {{"c", CField::KindString}});
        QVERIFY(!s.copyValueFrom(t));
        QVERIFY(!t.copyValueFrom(s));
        QCOMPARE(QString(s.get()), QString("a"));
    }

    void missingAmountsCompareEqual()
    {
        CFloatField a(nullptr, "a", nullptr, nullptr, 0, 0, std::nan(""));
        CFloatField b(nullptr, "b");
        QVERIFY(a.isDefault());
        QVERIFY(!a.sameValue(b));
        b = std::nan("");
        QVERIFY(a.sameValue(b));
        b = 0.1 + 0.2;
        a = 0.3;
        QVERIFY(!a.sameValue(b)); // exact: records keep every bit
    }

    void resetReturnsToTheDefault()
    {
        CDateField d(nullptr, "d", nullptr, nullptr, 0, 0, QDate(2024, 12, 31));
        d = QDate(2020, 1, 1);
        QVERIFY(!d.isDefault());
        d.reset();
        QVERIFY(d.isDefault());
        QCOMPARE(d.get(), QDate(2024, 12, 31));
    }

    void datesFromTextAndVariants()
    {
        CDateField d(nullptr, "d");
        CDateTimeField t(nullptr, "t");
        QVERIFY(d.setText(" 2024-02-29 "));
        QCOMPARE(QString(d.text()), QString("2024-02-29"));
        QVERIFY(!d.setText("2023-02-29")); // refused, value kept
        QCOMPARE(d.get(), QDate(2024, 2, 29));
        QVERIFY(d.setText("  "));
        QVERIFY(d.isNull());
        QCOMPARE(QString(d.text()), QString());

        QVERIFY(t.setValue(QDateTime(QDate(2024, 5, 1), QTime(8, 30))));
        QCOMPARE(QString(t.text()), QString("2024-05-01T08:30:00"));
        QVERIFY(!t.setValue(QVariant(QStringLiteral("not a time"))));
        QCOMPARE(t.get(), QDateTime(QDate(2024, 5, 1), QTime(8, 30)));
        QVERIFY(t.setValue(QVariant()));
        QVERIFY(t.isNull());
    }

    void dateTimeBytesOutOfRange()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint64(QDate(2024, 1, 1).toJulianDay()) << qint32(86400000);
        }
        // A single field refuses the bytes and keeps its value...
        CDateTimeField t(nullptr, "t");
        const QDateTime before(QDate(2000, 1, 1), QTime(1, 2));
        t = before;
        QDataStream in(bytes);
        QVERIFY(!t.readValue(in));
        QCOMPARE(t.get(), before);

        // ...while a table cell with the same bytes reads as no time.
        CTableField table(nullptr, "rows", {{"at", CField::KindDateTime}});
        QByteArray tableBytes;
        {
            QDataStream out(&tableBytes, QIODevice::WriteOnly);
            out << quint32(1) << QStringLiteral("at") << quint8(CField::KindDateTime) << quint32(1);
            out.writeRawData(bytes.constData(), bytes.size());
        }
        QBuffer buf(&tableBytes);
        buf.open(QIODevice::ReadOnly);
        QDataStream tin(&buf);
        QVERIFY(table.readValue(tin));
        QCOMPARE(table.rowCount(), 1);
        QVERIFY(table.cell(0, 0).toDateTime().isNull());
    }

    void valuesSurviveTheirEncoding()
    {
        CFloatField f(nullptr, "f");
        CDateField d(nullptr, "d");
        CDateTimeField t(nullptr, "t");
        f = -0.0;
        d = QDate(1, 1, 1);
        t = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            f.writeValue(out);
            d.writeValue(out);
            t.writeValue(out);
        }
        CFloatField f2(nullptr, "f", nullptr, nullptr, 0, 0, 5.0);
        CDateField d2(nullptr, "d", nullptr, nullptr, 0, 0, QDate(2024, 1, 1));
        CDateTimeField t2(nullptr, "t");
        QDataStream in(bytes);
        QVERIFY(f2.readValue(in) && d2.readValue(in) && t2.readValue(in));
        QVERIFY(std::signbit(f2.get()));
        QCOMPARE(d2.get(), QDate(1, 1, 1));
        QCOMPARE(t2.get(), t.get());
        QVERIFY(in.atEnd());
    }
};

QTEST_GUILESS_MAIN(TestFieldValues)
#include "tst_fieldvalues.moc"
