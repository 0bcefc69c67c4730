// Storing downloaded tax data and notices: the taxpayer look-up, the
// replacement of earlier records, the one-transaction save and its rollback.
#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <future>
#include <stdexcept>
#include <thread>

#include "DownloadStore.h"
#include "NOATaxDataOnePerson.h"
#include "TDDTaxDataOnePerson.h"

namespace {

void run(QSqlDatabase &db, const char *sql)
{
    QSqlQuery q(db);
    QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
}

int count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QString text(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<none>");
    return q.value(0).toString();
}

// Another connection that holds the database's write lock (or, as a
// reader, its read lock, which stops a commit) for a while, on its own
// thread, as another program or a second download would.
class LockHolder
{
public:
    LockHolder(const QString &path, int holdMs, bool reader = false)
    {
        std::promise<bool> taken;
        std::future<bool> ready = taken.get_future();
        m_thread = std::thread([path, holdMs, reader, &taken] {
            const QString name = QStringLiteral("lock_holder");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                bool ok = db.open();
                QSqlQuery q(db);
                if (reader)
                    ok = ok && q.exec(QStringLiteral("begin"))
                         && q.exec(QStringLiteral("select count(*) from tb_taxdata")) && q.next();
                else
                    ok = ok && q.exec(QStringLiteral("begin exclusive"))
                         && q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', 'other')"));
                taken.set_value(ok);
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                q.exec(QStringLiteral("commit"));
                q.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        m_taken = ready.get();
    }
    ~LockHolder() { m_thread.join(); }
    bool taken() const { return m_taken; }

private:
    std::thread m_thread;
    bool m_taken = false;
};

} // namespace

class TestDownloadStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    QString m_logPath;

    // The step log as written so far.
    QByteArray logText() const
    {
        QFile f(m_logPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int savePerson(const char *sin, const char *xml)
    {
        TDDTaxDataOnePerson person(2024);
        person.identifier = sin;
        FILE *log = std::fopen(m_logPath.toLocal8Bit().constData(), "a");
        const int r = person.save(m_db, log, sin, xml);
        if (log)
            std::fclose(log);
        return r;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_logPath = m_dir.filePath(QStringLiteral("tddlog2.txt"));
        QFile::remove(m_logPath);
        const QString dbPath = m_dir.filePath(QStringLiteral("t.db"));
        QFile::remove(dbPath);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("storage_test"));
        m_db.setDatabaseName(dbPath);
        // Shorter than the program's 5 s, so the held-lock cases stay quick.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        QVERIFY(m_db.open());
        run(m_db, "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
                  "sin varchar(20), phone varchar(20), email varchar(80))");
        run(m_db, "create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                  "create_time datetime, data1 text, html1 text, taxyear integer)");
        run(m_db, "create table tb_taxnoa (id integer primary key autoincrement, uid integer, "
                  "create_time datetime, data1 text, htmlfile varchar(256), taxyear integer)");
    }

    void cleanup()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("storage_test"));
    }

    void taxpayerLookup()
    {
        CString name(QStringLiteral("unchanged"));
        QCOMPARE(DownloadStore(m_db).findTaxpayerBySin("123456789", name), 0);
        QCOMPARE(name, CString(QStringLiteral("unchanged")));
        // A quote in the S.I.N. is a value, not SQL.
        QCOMPARE(DownloadStore(m_db).insertTaxpayer("12'3"), 1);
        run(m_db, "insert into tb_taxpayers (name, sin) values (NULL, '555')");
        QCOMPARE(DownloadStore(m_db).findTaxpayerBySin("12'3", name), 1);
        QCOMPARE(name, CString());
        name = QStringLiteral("x");
        QCOMPARE(DownloadStore(m_db).findTaxpayerBySin("555", name), 2);
        QVERIFY(name.isEmpty());
    }

    void firstAndSecondDownload()
    {
        QCOMPARE(savePerson("123456789", "<a>first</a>"), 0);
        QCOMPARE(logText(), QByteArray("cannot locate id=0\nsave into id=1\nsave into db=2\n"));
        // An older year's record of the same taxpayer goes too.
        run(m_db, "insert into tb_taxdata (uid, data1, taxyear) values (1, 'old', 2022)");
        QCOMPARE(savePerson("123456789", "<a>second</a>"), 0);
        QCOMPARE(logText(), QByteArray("cannot locate id=0\nsave into id=1\nsave into db=2\n"
                                       "save into id=1\nsave into db=2\n"));
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxpayers")), 1);
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxdata")), 1);
        QCOMPARE(text(m_db, QStringLiteral("select data1 from tb_taxdata where uid=1")),
                 QStringLiteral("<a>second</a>"));
        QCOMPARE(count(m_db, QStringLiteral("select taxyear from tb_taxdata")), 2024);
        QVERIFY(!text(m_db, QStringLiteral("select html1 from tb_taxdata")).isEmpty());
    }

    void failingInsertKeepsOldRecord()
    {
        QCOMPARE(savePerson("123456789", "<a>first</a>"), 0);
        run(m_db, "create trigger no_data before insert on tb_taxdata begin select raise(abort, 'no'); end");
        QCOMPARE(savePerson("123456789", "<a>second</a>"), -1);
        QCOMPARE(text(m_db, QStringLiteral("select data1 from tb_taxdata where uid=1")),
                 QStringLiteral("<a>first</a>"));
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxdata")), 1);
    }

    void failingTaxpayerInsertStoresNothing()
    {
        run(m_db, "create trigger no_payer before insert on tb_taxpayers begin select raise(abort, 'no'); end");
        QCOMPARE(savePerson("123456789", "<a/>"), -1);
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxdata")), 0);
        QVERIFY(logText().startsWith("cannot locate id=0\nsave into id=0\n"));
    }

    void closedConnection()
    {
        m_db.close();
        QCOMPARE(DownloadStore(m_db).replaceTaxDataRecord(1, "t", "x", "h", 2024), 0);
        QCOMPARE(savePerson("123456789", "<a/>"), -1);
        QCOMPARE(logText(), QByteArray("save into db=0\n"));
        QCOMPARE(savePerson("123456789", "<a/>"), -1);
    }

    void noticeReplacesOnlyItsYear()
    {
        run(m_db, "insert into tb_taxpayers (name, sin) values ('', '1')");
        run(m_db, "insert into tb_taxnoa (uid, data1, taxyear) values (1, 'n2023', 2023)");
        run(m_db, "insert into tb_taxnoa (uid, data1, taxyear) values (1, 'n2024', 2024)");
        run(m_db, "insert into tb_taxnoa (uid, data1, taxyear) values (2, 'other', 2024)");
        QCOMPARE(DownloadStore(m_db).replaceNoticeRecord(1, "t", "new", "For x", 2024), 1);
        QCOMPARE(text(m_db, QStringLiteral("select group_concat(data1, ',') from (select data1 from tb_taxnoa "
                                           "order by uid, taxyear)")),
                 QStringLiteral("n2023,new,other"));
        QCOMPARE(text(m_db, QStringLiteral("select htmlfile from tb_taxnoa where data1='new'")),
                 QStringLiteral("For x"));
    }

    // A record that cannot be written takes the taxpayer row inserted for it
    // along when it rolls back, for either kind.
    void failedWriteLeavesNothing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("tax data") << QStringLiteral("tb_taxdata");
        QTest::newRow("notice") << QStringLiteral("tb_taxnoa");
    }
    void failedWriteLeavesNothing()
    {
        QFETCH(QString, table);
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("create trigger refuse before insert on %1 begin select raise(abort, 'no'); end")
                           .arg(table)));
        if (table == QLatin1String("tb_taxdata"))
            QCOMPARE(savePerson("123456789", "<a/>"), -1);
        else
            QCOMPARE(DownloadStore(m_db).saveNotice("123456789", "t", "<n/>", QStringLiteral("For x"), 2024), 0);
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxpayers")), 0);
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from ") + table), 0);
    }

    // Another connection holds the write lock while a save runs.  Held past
    // the busy time-out (1 s here) but not twice as long, the look-up used
    // to fail, count as "not found", and the insert that followed got
    // through once the lock went: a second taxpayer row for the S.I.N. with
    // the new record under it.  Now the save waits for the lock before its
    // look-up: it succeeds once a short hold ends, and fails past the
    // time-out with the earlier record kept and the step log saying that
    // the database was busy and where.  A reader holding its lock as long
    // stops the save at its commit instead.
    void heldWriteLock_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("reader");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QByteArray>("busyLine");
        const QByteArray none;
        QTest::newRow("tax data, short hold") << false << false << 300 << none;
        QTest::newRow("tax data, past the time-out")
            << false << false << 1600
            << QByteArray("database busy (held by another connection): tax data save failed at begin\n"
                          "save into db=0\n");
        QTest::newRow("tax data, reader past the time-out")
            << false << true << 1600
            << QByteArray("database busy (held by another connection): tax data save failed at commit\n"
                          "save into db=2\n");
        QTest::newRow("notice, short hold") << true << false << 300 << none;
        QTest::newRow("notice, past the time-out")
            << true << false << 1600
            << QByteArray("database busy (held by another connection): notice save failed at begin\n"
                          "save into db=0\n");
        QTest::newRow("notice, reader past the time-out")
            << true << true << 1600
            << QByteArray("database busy (held by another connection): notice save failed at commit\n"
                          "save into db=0\n");
    }
    void heldWriteLock()
    {
        QFETCH(bool, notice);
        QFETCH(bool, reader);
        QFETCH(int, holdMs);
        QFETCH(QByteArray, busyLine);
        const bool stored = busyLine.isEmpty();
        const auto save = [&](const char *xml) {
            if (!notice)
                return savePerson("123456789", xml) == 0;
            NOATaxDataOnePerson person("p", m_dir.path(), 2024);
            std::string doc = xml;
            FILE *log = std::fopen(m_logPath.toLocal8Bit().constData(), "a");
            const int r = person.save(m_db, log, "123456789", doc);
            if (log)
                std::fclose(log);
            return r == 1;
        };
        const QString table = notice ? QStringLiteral("tb_taxnoa") : QStringLiteral("tb_taxdata");
        QVERIFY(save("<a>first</a>"));
        QVERIFY(!logText().contains("database busy"));
        QFile::remove(m_logPath);
        {
            LockHolder holder(m_dir.filePath(QStringLiteral("t.db")), holdMs, reader);
            QVERIFY(holder.taken());
            QCOMPARE(save("<a>second</a>"), stored);
        }
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxpayers where sin='123456789'")), 1);
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from ") + table), 1);
        QCOMPARE(text(m_db, QStringLiteral("select data1 from %1 where uid=1").arg(table)),
                 stored ? QStringLiteral("<a>second</a>") : QStringLiteral("<a>first</a>"));
        if (stored)
            QVERIFY(!logText().contains("database busy"));
        else
            QVERIFY2(logText().endsWith(busyLine), logText().constData());
        // The lock holder's own write went through (the save did not break it).
        if (!reader)
            QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxpayers where sin='other'")), 1);
    }

    // A look-up that fails is no "not found": nothing is inserted.
    void failedLookupInsertsNothing()
    {
        run(m_db, "alter table tb_taxpayers rename to tb_gone");
        CString name;
        QCOMPARE(DownloadStore(m_db).findTaxpayerBySin("123456789", name), -1);
        QCOMPARE(DownloadStore(m_db).findOrInsertTaxpayer("123456789"), 0);
        QCOMPARE(savePerson("123456789", "<a/>"), -1);
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxdata")), 0);
        QVERIFY(logText().startsWith("cannot read taxpayers\nsave into id=0\n"));
    }

    // A save that throws halfway is rolled back and logged once.
    void thrownSaveRollsBack()
    {
        FILE *log = std::fopen(m_logPath.toLocal8Bit().constData(), "a");
        const int r = DownloadStore::guardedSave(log, [&]() -> int {
            DownloadStore::Transaction transaction(m_db);
            DownloadStore(m_db).insertTaxpayer("123456789");
            throw std::runtime_error("halfway");
        });
        std::fclose(log);
        QCOMPARE(r, -1);
        QCOMPARE(logText(), QByteArray("failed to save into db\n"));
        QCOMPARE(count(m_db, QStringLiteral("select count(*) from tb_taxpayers")), 0);
        // The connection is free for the next save.
        QCOMPARE(savePerson("123456789", "<a/>"), 0);
    }
};

QTEST_GUILESS_MAIN(TestDownloadStorage)
#include "tst_downloadstorage.moc"
