// A table value is sized from what its cells really take before a row is
// made: more rows than the bytes can hold, more than the row limit, or cells
// that run out before the rows do make the record damaged, through the byte
// reader and the stream reader alike.  Rows never grow past the limit, and a
// table with rows of its own on the form stops "Add row" there.
#include <QtTest>
#include <QDataStream>

#include "CTableField.h"
#include "MyDataStream.h"

namespace {
struct Col
{
    QString key;
    quint8 kind;
};

// A table value as a writer lays it out: the columns, the row count, then
// the cells' bytes as given.
QByteArray tableValue(const QList<Col> &columns, quint32 rows, const QByteArray &cells)
{
    QByteArray v;
    MyDataStream s(&v, QIODevice::WriteOnly);
    s << quint32(columns.size());
    for (const Col &c : columns)
        s << c.key << c.kind;
    s << rows;
    s.writeRawData(cells.constData(), cells.size());
    return v;
}

QByteArray stringCell(const QString &text)
{
    QByteArray b;
    MyDataStream s(&b, QIODevice::WriteOnly);
    s << text;
    return b;
}

const quint8 kString = CField::KindString;
const quint8 kFloat = CField::KindFloat;
const quint8 kInt = CField::KindInt;
const quint8 kDateTime = CField::KindDateTime;

// The table every value is read into: one column of each size class.
struct Table
{
    CTableField t{
        nullptr,
        "t",
        {{"s", CField::KindString}, {"f", CField::KindFloat}, {"i", CField::KindInt}, {"dt", CField::KindDateTime}}};
};
} // namespace

Q_DECLARE_METATYPE(CField::BytesRead)

class TestTableBounds : public QObject
{
    Q_OBJECT
private slots:
    void valuesSizedBeforeRowsAreMade_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<CField::BytesRead>("result");
        QTest::addColumn<int>("rows");
        const QByteArray z(1, '\0');
        const int limit = CTableField::kMaxRows;

        // Eight bytes a float cell, four an int, twelve a date-time.
        QTest::newRow("floats: eight bytes a cell")
            << tableValue({{"f", kFloat}}, 3, z.repeated(24)) << CField::BytesOk << 3;
        QTest::newRow("floats: one byte short")
            << tableValue({{"f", kFloat}}, 3, z.repeated(23)) << CField::BytesDamaged << 0;
        QTest::newRow("float and int: twelve bytes a row")
            << tableValue({{"f", kFloat}, {"i", kInt}}, 2, z.repeated(24)) << CField::BytesOk << 2;
        QTest::newRow("float and int: a row short")
            << tableValue({{"f", kFloat}, {"i", kInt}}, 3, z.repeated(24)) << CField::BytesDamaged << 0;
        QTest::newRow("date-times: twelve bytes a cell")
            << tableValue({{"dt", kDateTime}}, 2, z.repeated(24)) << CField::BytesOk << 2;
        QTest::newRow("date-times: one byte short")
            << tableValue({{"dt", kDateTime}}, 2, z.repeated(23)) << CField::BytesDamaged << 0;
        // One row a byte over padding: what a crafted file asks for.
        QTest::newRow("one int row a byte of padding")
            << tableValue({{"i", kInt}}, 4096, z.repeated(4096)) << CField::BytesDamaged << 0;
        QTest::newRow("2^32-1 rows") << tableValue({{"i", kInt}}, 0xffffffffu, z.repeated(64)) << CField::BytesDamaged
                                     << 0;
        // A string takes its length word at least: the sizing lets these
        // through and the cells run out before the rows do.
        QTest::newRow("strings run out before the rows")
            << tableValue({{"s", kString}}, 3, stringCell("abcd") + QByteArray::fromHex("00000064") + z.repeated(8))
            << CField::BytesDamaged << 0;
        QTest::newRow("strings all there")
            << tableValue({{"s", kString}}, 2, stringCell("abcd") + stringCell("")) << CField::BytesOk << 2;
        // Unknown columns are read and dropped; their bytes still count.
        QTest::newRow("unknown column, cells there")
            << tableValue({{"x", kInt}}, 2, z.repeated(8)) << CField::BytesOk << 2;
        QTest::newRow("unknown column, cells short")
            << tableValue({{"x", kFloat}}, 2, z.repeated(12)) << CField::BytesDamaged << 0;
        // The row limit holds whatever the bytes.
        QTest::newRow("at the row limit")
            << tableValue({{"i", kInt}}, quint32(limit), z.repeated(4 * limit)) << CField::BytesOk << limit;
        QTest::newRow("one row past the limit")
            << tableValue({{"i", kInt}}, quint32(limit + 1), z.repeated(4 * (limit + 1))) << CField::BytesDamaged << 0;
        // Columns cut short are damage too; a kind this version does not
        // know leaves the table at its default and the record reads on.
        QTest::newRow("column key cut short") << QByteArray::fromHex("00000001"
                                                                     "00000014"
                                                                     "00610062")
                                                     + z.repeated(4)
                                              << CField::BytesDamaged << 0;
        QTest::newRow("more columns than bytes")
            << QByteArray::fromHex("00000100") + z.repeated(16) << CField::BytesDamaged << 0;
        QTest::newRow("unknown cell kind") << tableValue({{"i", 9}}, 1, z.repeated(4)) << CField::BytesBadValue << 0;
    }

    void valuesSizedBeforeRowsAreMade()
    {
        QFETCH(QByteArray, value);
        QFETCH(CField::BytesRead, result);
        QFETCH(int, rows);
        Table bytes;
        QCOMPARE(bytes.t.readValueBytes(value.constData(), value.size()), result);
        QCOMPARE(bytes.t.rowCount(), rows);
        // The stream reader accepts exactly what the byte reader does.
        Table stream;
        QDataStream in(value);
        QCOMPARE(stream.t.readValue(in), result == CField::BytesOk);
        QCOMPARE(stream.t.rowCount(), rows);
    }

    void rowsNeverGrowPastTheLimit()
    {
        Table f;
        f.t.setRowCount(CTableField::kMaxRows + 5);
        QCOMPARE(f.t.rowCount(), CTableField::kMaxRows);
        QVERIFY(!f.t.canAppendRow());
        QCOMPARE(f.t.appendRow(), -1);
        QCOMPARE(f.t.rowCount(), CTableField::kMaxRows);
        // What the writer writes at the limit reads back whole.
        QByteArray value;
        {
            QDataStream out(&value, QIODevice::WriteOnly);
            f.t.writeValue(out);
        }
        Table back;
        QCOMPARE(back.t.readValueBytes(value.constData(), value.size()), CField::BytesOk);
        QCOMPARE(back.t.rowCount(), CTableField::kMaxRows);
    }

    void formRowsStopAddRowOnly()
    {
        CTableField t(nullptr, "t", {{"a", CField::KindFloat}}, "Rows", 0, 0, 12);
        QCOMPARE(t.formRows(), 12);
        t.setRowCount(11);
        QVERIFY(t.canAppendRow());
        QVERIFY(!t.holdsMoreThanItsForm());
        t.setRowCount(12);
        QVERIFY(!t.canAppendRow());
        QVERIFY(!t.holdsMoreThanItsForm());
        // A table read with more rows keeps them.
        t.setRowCount(15);
        QCOMPARE(t.rowCount(), 15);
        QVERIFY(t.holdsMoreThanItsForm());
        // Without rows of its own only the limit stops it.
        CTableField free(nullptr, "free", {{"a", CField::KindFloat}});
        free.setRowCount(15);
        QVERIFY(free.canAppendRow());
        QVERIFY(!free.holdsMoreThanItsForm());
    }
};

QTEST_GUILESS_MAIN(TestTableBounds)
#include "tst_tablebounds.moc"
