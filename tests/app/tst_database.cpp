/*
 * Runs a CSqliteDBManager against a real SQLite file in a temporary folder and checks both what
 * its calls return and what ends up in the tables. Each test function, and each data row of one,
 * starts on an empty database that init() has just created. Tests arrange a state with plain SQL
 * or manager calls, often reopen the file so that open() can repair it, then read the tables back.
 * The SQL helpers and the manager share Qt's default connection, so the helpers are of use only
 * while the manager is open.
 */
#include <QtTest>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <unistd.h>

#include "CSqliteDBManager.h"

namespace {

// Looks up the connection on each call instead of keeping a handle, because the manager closes and
// reopens it between and during tests. This finds the manager's data only if the manager registers
// its connection under Qt's default name.
QSqlDatabase db()
{
    return QSqlDatabase::database();
}

// Returns the first column of each row as text. A failed statement yields one "<failed: ...>"
// entry, so a comparison shows the faulty SQL, while a query without rows yields an empty list.
QStringList column(const QString &sql)
{
    QStringList out;
    QSqlQuery q(db());
    if (!q.exec(sql))
        return {QStringLiteral("<failed: %1>").arg(sql)};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Returns -1 when the query fails, for instance because the table is gone. A check against 0
// therefore proves that the table exists and is empty.
int count(const QString &table)
{
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("select count(*) from ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// QVERIFY2 returns only from this helper when it fails: the test is marked as failed, but the
// calling function carries on with its next line.
void exec(const QString &sql)
{
    QSqlQuery q(db());
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One manager serves all tests. It is declared after m_dir, so it is destroyed before the
    // temporary folder is removed.
    CSqliteDBManager m_db;
    // In and out argument of open(): it goes in as the folder and comes back as the full path of
    // the database file.
    QString m_path;

    // Closes first, so that the connection lets go of the file before it is removed. The result of
    // remove() is ignored because the first run has no file yet. m_path must be set to the folder
    // again, since the previous open() replaced it with the file path.
    void openFresh()
    {
        m_db.close();
        QFile::remove(m_dir.filePath(CSqliteDBManager::databaseFileName()));
        m_path = m_dir.path();
        QCOMPARE(m_db.open(m_path), 0);
    }

    // Keeps the file, so open() meets the tables exactly as the test left them and has to recreate
    // what is missing.
    void reopen()
    {
        m_db.close();
        m_path = m_dir.path();
        QCOMPARE(m_db.open(m_path), 0);
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to test locations, which keeps the user's own settings and data out
        // of reach of the tests.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }
    void init() { openFresh(); }
    void cleanupTestCase() { m_db.close(); }

    void freshDatabaseHasTheSchema()
    {
        QCOMPARE(m_path, QDir::toNativeSeparators(m_dir.path() + "/mydata2024n.db"));
        QVERIFY(m_db.isOpen());
        QVERIFY(QFileInfo(m_path).isFile());

        // The name filter leaves out sqlite_sequence, the table SQLite adds by itself for
        // autoincrement ids.
        QCOMPARE(column("select name from sqlite_master where type='table' and name like 'tb_%' order by name"),
                 QStringList({"tb_config", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_taxpayers"}));
        QCOMPARE(column("select name || ' ' || tbl_name from sqlite_master where type='index' "
                        "and name not like 'sqlite_%' order by name"),
                 QStringList({"idx_tb_config_name tb_config", "idx_tb_retfile_filepath tb_retfile",
                              "idx_tb_retfile_names tb_retfile", "idx_tb_retfile_uid tb_retfile",
                              "idx_tb_taxdata_uid tb_taxdata", "idx_tb_taxnoa_uid tb_taxnoa",
                              "idx_tb_taxpayer_sin tb_taxpayers"}));

        // seqno is the position of a column within the index, so the order of the columns is
        // checked as well as their names.
        auto indexColumns = [](const QString &index) {
            return column(QStringLiteral("select name from pragma_index_info('%1') order by seqno").arg(index));
        };
        QCOMPARE(indexColumns("idx_tb_retfile_names"), QStringList({"name1", "name2"}));
        QCOMPARE(indexColumns("idx_tb_retfile_uid"), QStringList({"uid1", "uid2"}));
        QCOMPARE(indexColumns("idx_tb_taxpayer_sin"), QStringList({"sin"}));

        // Builds one line per table in declaration order, such as "id integer pk, name text, value
        // text". Types are lowered here, so their letter case does not matter in this test;
        // schemaTexts() is the strict one.
        auto columns = [](const QString &table) {
            return column(QStringLiteral("select name || ' ' || lower(type) || (case when pk then ' pk' else '' end) "
                                         "from pragma_table_info('%1') order by cid")
                              .arg(table))
                .join(", ");
        };
        QCOMPARE(columns("tb_config"), QString("id integer pk, name text, value text"));
        QCOMPARE(columns("tb_retfile"),
                 QString("id integer pk, name1 varchar(100), name2 varchar(100), uid1 integer, uid2 integer, "
                         "filepath varchar(200), open_time datetime"));
        QCOMPARE(columns("tb_taxpayers"),
                 QString("id integer pk, name varchar(200), sin varchar(20), phone varchar(20), email varchar(80)"));
        QCOMPARE(columns("tb_taxdata"),
                 QString("id integer pk, uid integer, create_time datetime, data1 text, html1 text, taxyear integer"));
        QCOMPARE(columns("tb_taxnoa"),
                 QString("id integer pk, uid integer, create_time datetime, data1 text, htmlfile varchar(256), "
                         "taxyear integer"));
        // autoincrement ids
        QVERIFY(column("select sql from sqlite_master where name='tb_taxnoa'")
                    .value(0)
                    .contains("id integer primary key autoincrement"));
    }

    // The statements a database is created with, to the byte: databases
    // already on disk were made by them.
    void schemaTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sql");
        QTest::newRow("config")
            << "tb_config"
            << "CREATE TABLE tb_config (id integer primary key autoincrement, name text, value text)";
        QTest::newRow("config index") << "idx_tb_config_name"
                                      << "CREATE INDEX idx_tb_config_name on tb_config (name)";
        QTest::newRow("recent files") << "tb_retfile"
                                      << "CREATE TABLE tb_retfile (id integer primary key autoincrement, name1 "
                                         "varchar(100), name2 varchar(100), uid1 integer, uid2 integer, filepath "
                                         "varchar(200), open_time datetime)";
        QTest::newRow("recent path index") << "idx_tb_retfile_filepath"
                                           << "CREATE INDEX idx_tb_retfile_filepath on tb_retfile (filepath)";
        QTest::newRow("recent names index") << "idx_tb_retfile_names"
                                            << "CREATE INDEX idx_tb_retfile_names on tb_retfile (name1, name2)";
        QTest::newRow("recent uid index") << "idx_tb_retfile_uid"
                                          << "CREATE INDEX idx_tb_retfile_uid on tb_retfile (uid1, uid2)";
        QTest::newRow("taxpayers") << "tb_taxpayers"
                                   << "CREATE TABLE tb_taxpayers (id integer primary key autoincrement, name "
                                      "varchar(200), sin varchar(20), phone varchar(20), email varchar(80))";
        QTest::newRow("taxpayers index") << "idx_tb_taxpayer_sin"
                                         << "CREATE INDEX idx_tb_taxpayer_sin on tb_taxpayers (sin)";
        QTest::newRow("tax data") << "tb_taxdata"
                                  << "CREATE TABLE tb_taxdata (id integer primary key autoincrement, uid integer, "
                                     "create_time datetime, data1 text, html1 text, taxyear integer)";
        QTest::newRow("tax data index") << "idx_tb_taxdata_uid"
                                        << "CREATE INDEX idx_tb_taxdata_uid on tb_taxdata (uid)";
        QTest::newRow("notices") << "tb_taxnoa"
                                 << "CREATE TABLE tb_taxnoa (id integer primary key autoincrement, uid integer, "
                                    "create_time datetime, data1 text, htmlfile varchar(256), taxyear integer)";
        QTest::newRow("notices index") << "idx_tb_taxnoa_uid"
                                       << "CREATE INDEX idx_tb_taxnoa_uid on tb_taxnoa (uid)";
    }
    void schemaTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, sql);
        // sqlite_master keeps the text of the creating statement and normalises only its opening
        // keywords, so a changed space or letter in the column list fails here.
        QCOMPARE(column(QStringLiteral("select sql from sqlite_master where name='%1'").arg(name)), QStringList({sql}));
    }

    // Losing tb_config makes open() start over: the rows of the four surviving tables are
    // discarded too.
    void missingConfigTableResetsEverything()
    {
        exec("insert into tb_taxpayers (name, sin) values ('', '046454286')");
        exec("insert into tb_retfile (name1, filepath) values ('A', '/a.r24')");
        exec("insert into tb_taxdata (uid, data1) values (1, '<x/>')");
        exec("insert into tb_taxnoa (uid, data1) values (1, '<n/>')");
        exec("drop table tb_config");
        reopen();
        for (const char *t : {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa"})
            QCOMPARE(count(t), 0);
        // Dropping a table drops its indexes, so seven means they were rebuilt: three on
        // tb_retfile and one on each of the other four tables.
        QCOMPARE(column("select count(*) from sqlite_master where type='index' and name like 'idx_%'"),
                 QStringList({"7"}));
    }

    // The recent files are emptied together with the lost taxpayers, while the downloaded data and
    // the settings row stay.
    void missingTaxpayersDropsRecentFilesButKeepsSettings()
    {
        m_db.setConfigString("RetPath", "/data", 1);
        exec("insert into tb_retfile (name1, filepath) values ('A', '/a.r24')");
        exec("insert into tb_taxdata (uid, data1) values (1, '<x/>')");
        exec("drop table tb_taxpayers");
        reopen();
        QCOMPARE(count("tb_taxpayers"), 0);
        QCOMPARE(count("tb_retfile"), 0);
        QCOMPARE(count("tb_taxdata"), 1);
        QCOMPARE(count("tb_config"), 1);
    }

    // The dependency runs one way: losing tb_taxdata also empties tb_taxnoa, whereas losing
    // tb_taxnoa leaves tb_taxdata alone, as the next test shows.
    void missingTaxdataRecreatesBothDownloadTables()
    {
        exec("insert into tb_taxnoa (uid, data1) values (1, '<n/>')");
        exec("insert into tb_retfile (name1, filepath) values ('A', '/a.r24')");
        exec("drop table tb_taxdata");
        reopen();
        QCOMPARE(count("tb_taxdata"), 0);
        QCOMPARE(count("tb_taxnoa"), 0);
        QCOMPARE(count("tb_retfile"), 1);
    }

    // A lost recent-files or notices table comes back on the next open,
    // without touching the tables that are still there.
    void missingRecentFilesAndNoticesTablesAreRecreated()
    {
        exec("insert into tb_taxpayers (name, sin) values ('', '046454286')");
        exec("insert into tb_taxdata (uid, data1) values (1, '<x/>')");
        exec("drop table tb_retfile");
        exec("drop table tb_taxnoa");
        reopen();
        QCOMPARE(count("tb_retfile"), 0);
        QCOMPARE(count("tb_taxnoa"), 0);
        QCOMPARE(count("tb_taxpayers"), 1);
        QCOMPARE(count("tb_taxdata"), 1);
        QCOMPARE(column("select count(*) from sqlite_master where type='index' and name like 'idx_%'"),
                 QStringList({"7"}));
    }

    void openFailures()
    {
        m_db.close();
        // Opening in a folder that does not exist must fail with 103 and must not create anything
        // at that path.
        QString missing = m_dir.filePath("no/such/folder");
        QCOMPARE(m_db.open(missing), 103);
        QVERIFY(!m_db.isOpen());
        QVERIFY(!QFileInfo::exists(missing));

        // A file that opens but cannot be written is refused as well.  File
        // permissions do not bind root; the immutable attribute does.
        QString path = m_dir.path();
        // This open turns path from the folder into the file path, which the permission changes
        // below act on.
        QCOMPARE(m_db.open(path), 0);
        m_db.close();
        const bool root = ::geteuid() == 0;
        // execute() gives a nonzero result when chattr fails or cannot be started, so a system
        // without it, or a file system without the attribute, leads to a skip and not to a
        // failure.
        auto setImmutable = [&](bool on) { return QProcess::execute("chattr", {on ? "+i" : "-i", path}) == 0; };
        if (root ? !setImmutable(true) : !QFile::setPermissions(path, QFile::ReadOwner))
            QSKIP("cannot make the database file read-only here");
        // path now names the file, so the second attempt needs a fresh string holding the folder.
        QString again = m_dir.path();
        // The results are stored and checked only after write access is restored. A failing
        // QCOMPARE returns at once and would leave an immutable file behind, which the next
        // openFresh() could not remove.
        const int rc = m_db.open(again);
        const bool open = m_db.isOpen();
        m_db.close();
        if (root)
            setImmutable(false);
        else
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(rc, 103);
        QVERIFY(!open);
    }

    // A name with SQL after it is refused even though its first word is an existing table. The
    // last check shows that the embedded drop was not run.
    void tableExistsTakesOnlyPlainNames()
    {
        QVERIFY(m_db.tableExists("tb_config"));
        QVERIFY(!m_db.tableExists("tb_nothing"));
        QVERIFY(!m_db.tableExists("tb_config; drop table tb_retfile"));
        QVERIFY(!m_db.tableExists("tb_config where 1=1"));
        QVERIFY(m_db.tableExists("tb_retfile"));
    }

    void newestRowWins()
    {
        exec("insert into tb_config (name, value) values ('FontSize', '10')");
        exec("insert into tb_config (name, value) values ('FontSize', ' 14 ')");
        exec("insert into tb_config (name, value) values ('fontsize', '99')");
        QString v = "preset";
        // The return value is the id of the row used. Ids 1 and 2 match and the newer one wins,
        // with its blanks trimmed; id 3 is newer still but differs in letter case.
        QCOMPARE(m_db.getConfigString("FontSize", v, 0), 2);
        QCOMPARE(v, QString("14"));

        // Only the newest matching row changes: id 1 keeps 10 and id 2 goes from 14 to 16. The
        // result is 1 for an update and 0 for an insert.
        QCOMPARE(m_db.setConfigString("FontSize", "16", 0), 1); // update
        QCOMPARE(column("select value from tb_config where name='FontSize' order by id"), QStringList({"10", "16"}));
        QCOMPARE(column("select value from tb_config where name='fontsize'"), QStringList({"99"}));

        QCOMPARE(m_db.setConfigString("BKColor", "#ffffff", 0), 0); // insert
        QCOMPARE(m_db.setConfigString("BKColor", "#000000", 0), 1); // then update
        QCOMPARE(column("select value from tb_config where name='BKColor'"), QStringList({"#000000"}));

        // A missing row gives 0 and leaves the variable alone, so a caller can preset it with a
        // default.
        QString untouched = "keep me";
        QCOMPARE(m_db.getConfigString("NoSuchRow", untouched, 1), 0);
        QCOMPARE(untouched, QString("keep me"));
    }

    // The first call inserts the trimmed path; the second finds the row and stores the text with
    // its outer blanks. Reading trims again, so both forms give the caller the same value.
    void insertNormalisesButUpdateStoresAsGiven()
    {
        const QString folder = "  /home/u/My Returns/  ";
        QCOMPARE(m_db.setConfigString("RetPath", folder, 1), 0);
        QCOMPARE(column("select value from tb_config where name='RetPath'"),
                 QStringList({QDir::toNativeSeparators(folder.trimmed())}));
        QCOMPARE(m_db.setConfigString("RetPath", folder, 1), 1);
        QCOMPARE(column("select value from tb_config where name='RetPath'"), QStringList({folder}));
        QString v;
        QVERIFY(m_db.getConfigString("RetPath", v, 1) > 0);
        QCOMPARE(v, QDir::toNativeSeparators(folder.trimmed()));
    }

    // The second call returns 1 because the same odd name is found again. A single row at the end
    // shows that the table survived and that the value did not turn into a second row.
    void quotesInNamesAndValuesAreData()
    {
        const QString name = "it's'; drop table tb_config; --";
        const QString value = "x'), ('y', 'z";
        QCOMPARE(m_db.setConfigString(name, value, 0), 0);
        QCOMPARE(m_db.setConfigString(name, value, 0), 1);
        QString v;
        QVERIFY(m_db.getConfigString(name, v, 0) > 0);
        QCOMPARE(v, value);
        QCOMPARE(count("tb_config"), 1);
    }

    void getConfigInt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("fraction truncated") << "12.9" << 12;
        QTest::newRow("negative fraction toward zero") << "-12.9" << -12;
        QTest::newRow("blanks") << "  7  " << 7;
        QTest::newRow("text") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("number then text") << "42px" << 42;
        QTest::newRow("too large clamps") << "99999999999" << std::numeric_limits<int>::max();
        QTest::newRow("too small clamps") << "-99999999999" << std::numeric_limits<int>::min();
    }
    void getConfigInt()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // The row is written directly, so the manager's own trimming on insert cannot change the
        // stored text before it is read.
        QSqlQuery q(db());
        q.prepare("insert into tb_config (name, value) values ('N', :v)");
        q.bindValue(":v", stored);
        QVERIFY(q.exec());
        const int id = q.lastInsertId().toInt();
        // -5 is not among the expected values, so a variable left unwritten cannot pass.
        int v = -5;
        QCOMPARE(m_db.getConfigInt("N", v), id);
        QCOMPARE(v, expected);
    }

    void intsAndFlagsRoundTrip()
    {
        int untouched = 77;
        QCOMPARE(m_db.getConfigInt("Missing", untouched), 0);
        QCOMPARE(untouched, 77);
        bool flag = true;
        QCOMPARE(m_db.getConfigBool("Missing", flag), 0);
        QVERIFY(flag);

        m_db.setConfigInt("PreAssessment", -1);
        m_db.setConfigBool("FilingReport", true);
        QCOMPARE(column("select value from tb_config order by id"), QStringList({"-1", "1"}));
        m_db.setConfigBool("FilingReport", false);
        QVERIFY(m_db.getConfigBool("FilingReport", flag) > 0);
        QVERIFY(!flag);
        // Written with SQL because setConfigBool() stores its flags as 1 for true; a stored 2 must
        // read as true as well. The flag is false at this point, so the last check proves it was
        // set.
        exec("update tb_config set value='2' where name='FilingReport'");
        QVERIFY(m_db.getConfigBool("FilingReport", flag) > 0);
        QVERIFY(flag);
    }

    // Reading while closed behaves like a missing row: 0 is returned and the preset stays. Closing
    // twice must also succeed, since openFresh() and cleanupTestCase() close without asking
    // whether the database is open.
    void closedDatabaseReadsNothing()
    {
        m_db.setConfigString("A", "1", 0);
        m_db.close();
        QVERIFY(!m_db.isOpen());
        QString v = "preset";
        QCOMPARE(m_db.getConfigString("A", v, 0), 0);
        QCOMPARE(v, QString("preset"));
        QCOMPARE(m_db.close(), 0);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
