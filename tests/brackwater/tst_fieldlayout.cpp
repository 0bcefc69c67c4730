// Objects of one class share one field layout: their keys and record bytes
// come from it, and an object that names or takes in fields at run time
// leaves it for a list of its own without changing its neighbours.  Records
// written in another order, with unknown keys or twice the same key still
// land on the right fields.
#include <QtTest>
#include <QByteArray>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "CField.h"
#include "CFieldList.h"
#include "CWSBaseData.h"

namespace {
struct Sample : CFieldList
{
    CFloatField amount{this, "amount"};
    CStringField name{this, "name"};
    CIntField count{this, "count"};
    CBoolField flag{this, "flag"};
};

// The same keys declared the other way round, plus one Sample lacks.
struct Reversed : CFieldList
{
    CBoolField flag{this, "flag"};
    CIntField count{this, "count"};
    CStringField extra{this, "extra"};
    CStringField name{this, "name"};
    CFloatField amount{this, "amount"};
};

// A derived class continues its base's layout.
struct Derived : Sample
{
    CDateField day{this, "day"};
};

// Two fields under one key take a record's entries in turn.
struct Twice : CFieldList
{
    CIntField a{this, "k"};
    CIntField b{this, "k"};
};

QStringList keysOf(const CFieldList &l)
{
    QStringList keys;
    for (const CField *f : l.fields())
        keys << f->key();
    return keys;
}

QByteArray record(const CFieldList &l)
{
    QByteArray bytes;
    l.appendKeyedValues(bytes);
    return bytes;
}
} // namespace

class TestFieldLayout : public QObject
{
    Q_OBJECT
private slots:
    void objectsOfOneClassShareTheirLayout()
    {
        Sample a, b;
        Derived d;
        QVERIFY(a.followsLayout() && b.followsLayout() && d.followsLayout());
        QCOMPARE(keysOf(a), QStringList({"amount", "name", "count", "flag"}));
        QCOMPARE(keysOf(d), QStringList({"amount", "name", "count", "flag", "day"}));
        QCOMPARE(d.fieldCount(), 5);
        QCOMPARE(d.fieldAt(4), static_cast<CField *>(&d.day));
        QCOMPARE(d.fieldAt(5), static_cast<CField *>(nullptr));
        // One key string for every object of the class.
        QCOMPARE(a.name.key().constData(), b.name.key().constData());
        QCOMPARE(d.findField("count"), static_cast<CField *>(&d.count));
    }

    void renamingLeavesTheLayoutForThatObjectOnly()
    {
        Sample a, b;
        a.amount = 12.5;
        b.amount = 12.5;
        a.name.setName(QStringLiteral("title"));
        QVERIFY(!a.followsLayout());
        QVERIFY(b.followsLayout());
        QCOMPARE(keysOf(a), QStringList({"amount", "title", "count", "flag"}));
        QCOMPARE(QString(b.name.key()), QString("name"));
        Sample c;
        QCOMPARE(QString(c.name.key()), QString("name"));
        // The renamed field writes its new key; the others write as before.
        const QByteArray ra = record(a);
        QVERIFY(ra.contains(QByteArray("\0t\0i\0t\0l\0e", 10)));
        QVERIFY(!record(b).contains(QByteArray("\0t\0i\0t\0l\0e", 10)));
    }

    void outOfOrderRemovalAndOutsideFields()
    {
        auto s = std::make_unique<Sample>();
        // A loose field taken in: the list keeps its own list from then on.
        CIntField loose(nullptr, "loose");
        s->addField(&loose);
        QVERIFY(!s->followsLayout());
        QCOMPARE(keysOf(*s), QStringList({"amount", "name", "count", "flag", "loose"}));
        s->removeField(&s->name);
        QCOMPARE(keysOf(*s), QStringList({"amount", "count", "flag", "loose"}));
        QCOMPARE(s->name.owner(), static_cast<CFieldList *>(nullptr));
        // The field outlives the list: it no longer points at it.
        s.reset();
        QCOMPARE(loose.owner(), static_cast<CFieldList *>(nullptr));

        // A field removed out of order from an object still in its layout.
        Sample t;
        t.removeField(&t.count);
        QCOMPARE(keysOf(t), QStringList({"amount", "name", "flag"}));
    }

    void recordsInAnotherOrderLandOnTheirFields()
    {
        Reversed r;
        r.amount = 7.25;
        r.name = "Ada";
        r.count = -3;
        r.flag = 1;
        r.extra = "skip me";
        const QByteArray bytes = record(r);
        Sample s;
        QCOMPARE(s.readKeyedValues(bytes.constData(), bytes.size()), qint64(bytes.size()));
        QCOMPARE(s.amount.get(), 7.25);
        QCOMPARE(QString(s.name.get()), QString("Ada"));
        QCOMPARE(s.count.get(), -3);
        QCOMPARE(s.flag.get(), 1);

        // And back: a field the record lacks keeps its default.
        s.name = "Bea";
        const QByteArray back = record(s);
        Reversed r2;
        QCOMPARE(r2.readKeyedValues(back.constData(), back.size()), qint64(back.size()));
        QCOMPARE(QString(r2.name.get()), QString("Bea"));
        QCOMPARE(r2.amount.get(), 7.25);
        QVERIFY(r2.extra.isDefault());
    }

    void oneKeyTwiceTakesTheEntriesInTurn()
    {
        Twice w;
        w.a = 1;
        w.b = 2;
        const QByteArray bytes = record(w);
        Twice back;
        QCOMPARE(back.readKeyedValues(bytes.constData(), bytes.size()), qint64(bytes.size()));
        QCOMPARE(back.a.get(), 1);
        QCOMPARE(back.b.get(), 2);
    }

    void ownListSetWritesTheSameBytes()
    {
        // A field set keeps a list per object; its record is the same.
        struct Set : CWSBaseData
        {
            CFloatField amount{this, "amount"};
            CStringField name{this, "name"};
            CIntField count{this, "count"};
            CBoolField flag{this, "flag"};
        } set;
        QVERIFY(!set.followsLayout());
        Sample s;
        set.amount = s.amount = 3.5;
        set.name = s.name = "x";
        QCOMPARE(record(set), record(s));
    }

    void threadsBuildingOneClassAgree()
    {
        // A class first built on several threads at once.
        struct Fresh : CFieldList
        {
            CFloatField a{this, "fa"};
            CIntField b{this, "fb"};
            CStringField c{this, "fc"};
        };
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&wrong, t] {
                for (int i = 0; i < 2000; ++i) {
                    Fresh f;
                    f.b = t * 10000 + i;
                    const QByteArray bytes = record(f);
                    Fresh g;
                    if (g.readKeyedValues(bytes.constData(), bytes.size()) != bytes.size() || g.b.get() != f.b.get()
                        || g.fieldCount() != 3 || g.fieldAt(2) != &g.c)
                        ++wrong;
                }
            });
        for (std::thread &th : threads)
            th.join();
        QCOMPARE(wrong.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFieldLayout)
#include "tst_fieldlayout.moc"
