/*
 * Runs the settings store against a real SQLite file in a temporary folder and checks both sides
 * of it: the values a load puts into the configuration object, and the raw tb_config rows a save
 * leaves behind. Each test, and each data row of a test, starts with init() opening the database
 * afresh, then seeds rows with plain SQL, calls the store, and reads the rows back with SQL again,
 * so that the store is not judged by its own reading. The helpers reach the database through Qt's
 * default connection, so they work only while m_db holds it open. The password tests also use the
 * key file on disk, which is shared by the tests rather than renewed by init().
 */
#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "CSettingsStore.h"
#include "CSqliteDBManager.h"
#include "FreshDatabase.h"
#include "CT1AppConfig.h"
#include "ProtectedValue.h"

// QFETCH and addColumn carry their values through QVariant, which needs this type registered. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// Looks the default connection up on every call instead of keeping a handle, so the helpers go on
// working after a test closes m_db and opens it again.
QSqlDatabase db()
{
    return QSqlDatabase::database();
}

// Always inserts and never replaces: calling it twice with one name leaves two rows, which the
// "newest row of a name wins" case depends on. A failed QVERIFY in here marks the test as failed
// but returns only from this helper.
void putRow(const QString &name, const QString &value)
{
    QSqlQuery q(db());
    q.prepare("insert into tb_config (name, value) values (:n, :v)");
    q.bindValue(":n", name);
    q.bindValue(":v", value);
    QVERIFY(q.exec());
}

// Returns every value stored under the name, oldest first, so comparing with a one-element list
// also proves that there is no duplicate row. A missing row gives an empty list, whereas a row
// holding empty text gives a list with one empty string.
QStringList rowValues(const QString &name)
{
    QStringList out;
    QSqlQuery q(db());
    q.prepare("select value from tb_config where name=:n order by id");
    q.bindValue(":n", name);
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Ids grow as rows are inserted, and an update keeps its id, so this list shows the order in which
// the names were first written.
QStringList rowNamesInOrder()
{
    QStringList out;
    QSqlQuery q(db());
    q.exec("select name from tb_config order by id");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Every member by its row name, for comparing against a table of cases.
QVariantMap snapshot(const CT1AppConfig &s, const QString &lastOpen, const QString &lastImport)
{
    // A case in loadRules_data may expect only keys listed here. Looking up any other key gives an
    // invalid QVariant, which reads as empty text and would match an expected empty value without
    // testing anything.
    return {
        {"LeftPaneSize", s.LeftPaneSize},
        {"BKColor", s.BKColor},
        {"FontSize", s.FontSize},
        {"LeftX", s.LeftX},
        {"LeftY", s.LeftY},
        {"Width", s.Width},
        {"Height", s.Height},
        {"RetPath", s.RetPath},
        {"RetPdfPath", s.RetPdfPath},
        {"PdfPathSameAsRet", s.PdfPathSameAsRet},
        {"LastOpenPath", lastOpen},
        {"LastImportPath", lastImport},
        {"BusinessName", s.BusinessName},
        {"BusinessPhone", s.BusinessPhone},
        {"BusinessEFileNum", s.BusinessEFileNum},
        {"BusinessEFilePassword", s.BusinessEFilePassword},
        {"DiscounterCode", s.DiscounterCode},
        {"PreAssessment", s.PreAssessment},
        {"PostAssessment", s.PostAssessment},
        {"PrntClientLetter", s.PrntClientLetter},
        {"SaveBackup", s.SaveBackup},
        {"ShowRelMsg", s.ShowRelMsg},
        {"FilingReport", s.FilingReport},
        {"CustomizedClientLetter", s.CustomizedClientLetter},
        {"CustomizedClientLetter_Ver", s.CustomizedClientLetter_Ver},
        {"InkvaultEmail", s.InkvaultEmail},
        {"InkvaultPswd", s.InkvaultPswd},
        {"InkvaultFromEmail", s.InkvaultFromEmail},
    };
}

// Collects every message written while it lives, to prove no secret is logged.
QStringList *g_messages = nullptr;
// Qt takes a plain function pointer as message handler, so the target list has to be reached
// through a global. Messages are not passed on to the previous handler, so they are absent from
// the test output while a capture lives.
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (g_messages)
        *g_messages << msg;
}

// Ties the handler to a scope, so it is put back even when a failing QVERIFY returns early from
// the test. Only one capture may live at a time, because they would share the single g_messages
// pointer.
struct MessageCapture
{
    QStringList messages;
    QtMessageHandler previous;
    MessageCapture()
    {
        // The pointer is set before the handler is installed, so that the very first message
        // already has somewhere to go.
        g_messages = &messages;
        previous = qInstallMessageHandler(collect);
    }
    ~MessageCapture()
    {
        // The reverse order of the constructor: the old handler returns first, then the pointer is
        // cleared before the list it points to is destroyed.
        qInstallMessageHandler(previous);
        g_messages = nullptr;
    }
    bool mentions(const QString &s) const
    {
        for (const QString &m : messages)
            if (m.contains(s))
                return true;
        return false;
    }
};

// Serves as both the union of screens and the primary screen wherever a test is not about window
// placement. As a QRect it covers x 0 to 1919 and y 0 to 1079.
const QRect kScreen(0, 0, 1920, 1080);

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CSqliteDBManager m_db;

    // For tests that look only at the configuration object or the rows: the last-open and
    // last-import folders are read into locals and dropped, and the return code is not checked.
    void load(CT1AppConfig &s, CSettingsStore &store, bool testing = false)
    {
        QString lastOpen, lastImport;
        store.load(s, m_db, testing, kScreen, kScreen, lastOpen, lastImport);
    }

private slots:
    void initTestCase()
    {
        // From here on QStandardPaths hands out test locations instead of the user's own folders.
        // It has to come before any code asks for such a path, hence its place ahead of all tests.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }
    // QtTest calls this before every test function and again before every data row. If the open
    // fails, the body of that test is not run.
    void init() { QCOMPARE(openFreshDatabase(m_db, m_dir.path()), 0); }
    void cleanupTestCase() { m_db.close(); }

    // Each case states only the members it is about; what is left out of "expected" is not
    // checked. Values are compared as text, so 20 and "20" count as equal.
    void loadRules_data()
    {
        QTest::addColumn<QList<QStringList>>("rows"); // name, value in insertion order
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QRect>("screens"); // union of all screens
        QTest::addColumn<QVariantMap>("expected");

        const QRect one(0, 0, 1920, 1080);
        // With no rows the offsets count as 0 while the size is worked out, which gives the full
        // 1920 by 1080, and only then does the position become 20, 60. The "height 0" case shows
        // the same order with offsets other than zero.
        QTest::newRow("first run") << QList<QStringList>() << false << one
                                   << QVariantMap{{"LeftX", 20},       {"LeftY", 60},           {"Width", 1920},
                                                  {"Height", 1080},    {"LeftPaneSize", "270"}, {"BKColor", "#d0f1ff"},
                                                  {"FontSize", "12"},  {"PreAssessment", -1},   {"PostAssessment", -1},
                                                  {"LastOpenPath", ""}};
        QTest::newRow("saved place kept")
            << QList<QStringList>{{"LeftX", "100"}, {"LeftY", "50"}, {"Width", "900"}, {"Height", "700"}} << false
            << one << QVariantMap{{"LeftX", 100}, {"LeftY", 50}, {"Width", 900}, {"Height", 700}};
        // The right and bottom edges of a QRect that starts at 0 lie at width - 1 and height - 1,
        // so 1919, 1079 is the last point still inside; 1920 would count as off the screen.
        QTest::newRow("point on the border is inside")
            << QList<QStringList>{{"LeftX", "1919"}, {"LeftY", "1079"}, {"Width", "900"}, {"Height", "700"}} << false
            << one << QVariantMap{{"LeftX", 1919}, {"LeftY", 1079}};
        // 2500 lies beyond 1919, so the position falls back to 20, 60. Both offsets are replaced
        // together although the stored 100 for LeftY would fit, while the size of 900 by 700
        // stays.
        QTest::newRow("screen removed: back on the desktop, size kept")
            << QList<QStringList>{{"LeftX", "2500"}, {"LeftY", "100"}, {"Width", "900"}, {"Height", "700"}} << false
            << one << QVariantMap{{"LeftX", 20}, {"LeftY", 60}, {"Width", 900}, {"Height", 700}};
        // The same rows as in the case before, but the union now reaches x 3839, so 2500 is inside
        // and the position is kept. Only the union decides this, since the primary screen is the
        // same in both.
        QTest::newRow("second screen still there")
            << QList<QStringList>{{"LeftX", "2500"}, {"LeftY", "100"}, {"Width", "900"}, {"Height", "700"}} << false
            << QRect(0, 0, 3840, 1080) << QVariantMap{{"LeftX", 2500}, {"LeftY", 100}};
        QTest::newRow("negative offset outside")
            << QList<QStringList>{{"LeftX", "-30"}, {"LeftY", "10"}, {"Width", "900"}, {"Height", "700"}} << false
            << one << QVariantMap{{"LeftX", 20}, {"LeftY", 60}};
        // One zero dimension discards the whole stored size, including the usable width of 900.
        // The new size leaves the read offset free on both sides: 1920 - 2 * 100 = 1720 and 1080 -
        // 2 * 50 = 980. The position is reset to 20, 60 only after that.
        QTest::newRow("height 0: size from the primary screen with the read offsets")
            << QList<QStringList>{{"LeftX", "100"}, {"LeftY", "50"}, {"Width", "900"}, {"Height", "0"}} << false << one
            << QVariantMap{{"LeftX", 20}, {"LeftY", 60}, {"Width", 1720}, {"Height", 980}};
        // A colour is accepted by its length of seven characters: "#abc" has four and the colour
        // name in the next case twelve, so both leave the default in place.
        QTest::newRow("short colour ignored")
            << QList<QStringList>{{"BKColor", "#abc"}} << false << one << QVariantMap{{"BKColor", "#d0f1ff"}};
        QTest::newRow("colour name ignored")
            << QList<QStringList>{{"BKColor", "lightskyblue"}} << false << one << QVariantMap{{"BKColor", "#d0f1ff"}};
        // Ten characters as stored, seven once the blanks are gone, so the length has to be tested
        // after trimming.
        QTest::newRow("seven characters taken, trimmed first")
            << QList<QStringList>{{"BKColor", "  #102030 "}} << false << one << QVariantMap{{"BKColor", "#102030"}};
        QTest::newRow("newest row of a name wins")
            << QList<QStringList>{{"FontSize", "10"}, {"FontSize", "16"}, {"LeftPaneSize", "300"}} << false << one
            << QVariantMap{{"FontSize", "16"}, {"LeftPaneSize", "300"}};
        // An empty row is a stored value and overrides the default, unlike a missing row, which
        // leaves the member alone.
        QTest::newRow("empty row replaces the default")
            << QList<QStringList>{{"FontSize", ""}} << false << one << QVariantMap{{"FontSize", ""}};
        // Numbers are cut rather than rounded ("1.9" gives 1) and text that is no number gives 0.
        // The boolean members turn true for any non-zero number, as "2" does for FilingReport.
        QTest::newRow("integers and flags") << QList<QStringList>{{"PdfPathSameAsRet", "1"},
                                                                  {"PreAssessment", "0"},
                                                                  {"PostAssessment", "1"},
                                                                  {"PrntClientLetter", "1.9"},
                                                                  {"SaveBackup", "x"},
                                                                  {"FilingReport", "2"},
                                                                  {"CustomizedClientLetter", "0"},
                                                                  {"CustomizedClientLetter_Ver", "12"}}
                                            << false << one
                                            << QVariantMap{{"PdfPathSameAsRet", 1},
                                                           {"PreAssessment", 0},
                                                           {"PostAssessment", 1},
                                                           {"PrntClientLetter", 1},
                                                           {"SaveBackup", 0},
                                                           {"FilingReport", true},
                                                           {"CustomizedClientLetter", false},
                                                           {"CustomizedClientLetter_Ver", 12}};
        // Only the outer blanks go: " O'Neil & Co " keeps its inner spaces and its apostrophe.
        QTest::newRow("folders and texts trimmed") << QList<QStringList>{{"RetPath", " /home/u/ret "},
                                                                         {"LastOpenPath", "/home/u/open "},
                                                                         {"LastImportPath", "/home/u/old"},
                                                                         {"BusinessName", " O'Neil & Co "},
                                                                         {"ShowRelMsg", "1.2.3"},
                                                                         {"InkvaultEmail", "me@example.org"},
                                                                         {"InkvaultFromEmail", "office@example.org"}}
                                                   << false << one
                                                   << QVariantMap{{"RetPath", "/home/u/ret"},
                                                                  {"LastOpenPath", "/home/u/open"},
                                                                  {"LastImportPath", "/home/u/old"},
                                                                  {"BusinessName", "O'Neil & Co"},
                                                                  {"ShowRelMsg", "1.2.3"},
                                                                  {"InkvaultEmail", "me@example.org"},
                                                                  {"InkvaultFromEmail", "office@example.org"}};
        QTest::newRow("normal EFILE rows")
            << QList<QStringList>{{"BusinessEFileNum", "N111"}, {"BusinessEFileNumDbg", "D999"}} << false << one
            << QVariantMap{{"BusinessEFileNum", "N111"}};
        QTest::newRow("testing mode reads the Dbg rows")
            << QList<QStringList>{{"BusinessEFileNum", "N111"}, {"BusinessEFileNumDbg", "D999"}} << true << one
            << QVariantMap{{"BusinessEFileNum", "D999"}};
        // The normal row must not stand in for a missing Dbg row, so N111 is ignored and the
        // number stays empty.
        QTest::newRow("testing mode without Dbg rows keeps the defaults")
            << QList<QStringList>{{"BusinessEFileNum", "N111"}} << true << one << QVariantMap{{"BusinessEFileNum", ""}};
    }
    void loadRules()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(bool, testing);
        QFETCH(QRect, screens);
        QFETCH(QVariantMap, expected);
        for (const QStringList &r : rows)
            putRow(r.at(0), r.at(1));

        CT1AppConfig s;
        CSettingsStore store;
        QString lastOpen, lastImport;
        // The primary screen is fixed here while the union varies by case, so a computed size
        // always derives from 1920 by 1080.
        QCOMPARE(store.load(s, m_db, testing, screens, QRect(0, 0, 1920, 1080), lastOpen, lastImport), 0);
        const QVariantMap got = snapshot(s, lastOpen, lastImport);
        // Walks the expected map rather than the snapshot, which is what lets a case leave members
        // out. The key is appended to both sides so that a failure message names the member.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(got.value(it.key()).toString() + " <- " + it.key(), it.value().toString() + " <- " + it.key());
    }

    // A load writes only the members that have a row, so values set beforehand act as defaults.
    // Callers must therefore fill in the configuration file's values before loading, not after.
    void presetValuesSurviveMissingRows()
    {
        CT1AppConfig s;
        s.LeftPaneSize = "333"; // as the configuration file set it
        s.RetPath = "/docs/data";
        CSettingsStore store;
        load(s, store);
        QCOMPARE(QString(s.LeftPaneSize), QString("333"));
        QCOMPARE(QString(s.RetPath), QString("/docs/data"));
        putRow("LeftPaneSize", "250"); // a stored row wins over the file
        load(s, store);
        QCOMPARE(QString(s.LeftPaneSize), QString("250"));
    }

    void applyStoresItsRowsOnly()
    {
        CT1AppConfig s;
        s.BusinessEFilePassword = "";
        // Memory holds 4 and the table 7, so the checks further down can tell whether a save wrote
        // this member: the row has to stay at 7.
        s.CustomizedClientLetter_Ver = 4;
        putRow("CustomizedClientLetter_Ver", "7");
        CSettingsStore store;
        QCOMPARE(store.save(s, m_db, false), 0);
        QStringList names = rowNamesInOrder();
        // The seeded row was inserted before the save and so has the lowest id. Taking it off
        // leaves just the 23 names that the save itself added.
        QCOMPARE(names.takeFirst(), QString("CustomizedClientLetter_Ver"));
        // The order matters as well as the set. Colour, font size and window place are absent
        // because saveOnClose writes those.
        QCOMPARE(names, QStringList({"LeftPaneSize",     "RetPath",       "RetPdfPath",       "PdfPathSameAsRet",
                                     "BusinessName",     "BusinessAddr",  "BusinessCity",     "BusinessProv",
                                     "BusinessPostcode", "BusinessPhone", "BusinessEFileNum", "BusinessEFilePassword",
                                     "DiscounterCode",   "PreAssessment", "PostAssessment",   "PrntClientLetter",
                                     "SaveBackup",       "ShowRelMsg",    "FilingReport",     "CustomizedClientLetter",
                                     "InkvaultEmail",    "InkvaultPswd",  "InkvaultFromEmail"}));
        // A choice not yet made is stored as -1 and a false flag as 0, so both have a row of their
        // own and do not look missing at the next load.
        QCOMPARE(rowValues("PreAssessment"), QStringList({"-1"}));
        QCOMPARE(rowValues("FilingReport"), QStringList({"0"}));

        // A second Apply updates: still one row per name, the template version untouched.
        s.BusinessName = "Second";
        store.save(s, m_db, false);
        // 23 saved names plus the seeded version row make 24. A save that inserted instead of
        // updating would give 47.
        QCOMPARE(rowNamesInOrder().size(), names.size() + 1);
        QCOMPARE(rowValues("BusinessName"), QStringList({"Second"}));
        QCOMPARE(rowValues("CustomizedClientLetter_Ver"), QStringList({"7"}));
    }

    void applyInTestingModeWritesTheDbgRows()
    {
        // The normal rows are seeded so that a save in testing mode has something it could
        // overwrite; both must come out unchanged.
        putRow("BusinessEFileNum", "N111");
        putRow("BusinessEFilePassword", "");
        CT1AppConfig s;
        CSettingsStore store;
        load(s, store, true);
        s.BusinessEFileNum = "D1";
        s.BusinessEFilePassword = "dbg-secret";
        store.save(s, m_db, true);
        QCOMPARE(rowValues("BusinessEFileNum"), QStringList({"N111"}));
        QCOMPARE(rowValues("BusinessEFilePassword"), QStringList({""}));
        QCOMPARE(rowValues("BusinessEFileNumDbg"), QStringList({"D1"}));
        QVERIFY(rowValues("BusinessEFilePasswordDbg").value(0).startsWith("wfp1:"));

        // A new configuration object and a new store ensure that the password comes from the
        // sealed row and not from something still held in memory.
        CT1AppConfig again;
        CSettingsStore store2;
        load(again, store2, true);
        QCOMPARE(QString(again.BusinessEFilePassword), QString("dbg-secret"));
    }

    void closeStoresWindowStateInOrderAndCloses()
    {
        CT1AppConfig s;
        s.BKColor = "#123456";
        s.FontSize = "14";
        s.LeftPaneSize = "280";
        CSettingsStore store;
        QCOMPARE(store.saveOnClose(s, m_db, "/home/u/open", "/home/u/import", QRect(100, 120, 900, 700)), 0);
        // saveOnClose ends the database session, so nothing may use m_db after it. The test has to
        // open the file again before it can read the rows.
        QVERIFY(!m_db.isOpen());

        QString path = m_dir.path();
        QCOMPARE(m_db.open(path), 0);
        // Exactly these nine rows are written, in this order. LeftPaneSize is the one name that an
        // Apply stores too.
        QCOMPARE(rowNamesInOrder(), QStringList({"LastOpenPath", "LastImportPath", "LeftPaneSize", "LeftX", "LeftY",
                                                 "Width", "Height", "BKColor", "FontSize"}));
        CT1AppConfig back;
        QString lastOpen, lastImport;
        store.load(back, m_db, false, kScreen, kScreen, lastOpen, lastImport);
        // The saved corner 100, 120 lies inside kScreen, so the load keeps it and the rectangle
        // comes back whole. A corner outside would return as 20, 60.
        QCOMPARE(CSettingsStore::windowRect(back), QRect(100, 120, 900, 700));
        QCOMPARE(QString(back.BKColor), QString("#123456"));
        QCOMPARE(QString(back.FontSize), QString("14"));
        QCOMPARE(QString(back.LeftPaneSize), QString("280"));
        QCOMPARE(lastOpen, QString("/home/u/open"));
        QCOMPARE(lastImport, QString("/home/u/import"));
    }

    void passwordsAreNeverStoredInClear()
    {
        // Created before the first save so that it hears everything the store writes to the log
        // while sealing as well as while opening.
        MessageCapture capture;
        CT1AppConfig s;
        s.BusinessEFilePassword = "Efile-Pa55";
        // Blanks and single quotes show that the value survives both the SQL and the sealing
        // unchanged.
        s.InkvaultPswd = "ink 'vault' pw";
        CSettingsStore store;
        store.save(s, m_db, false);
        for (const char *row : {"BusinessEFilePassword", "InkvaultPswd"}) {
            const QString raw = rowValues(row).value(0);
            QVERIFY2(raw.startsWith("wfp1:"), row);
            // Looks for fragments rather than the whole password, so a value that is only partly
            // hidden would also fail.
            QVERIFY(!raw.contains("Efile") && !raw.contains("vault"));
        }
        // A fresh nonce each time: the same value never seals to the same text.
        const QString first = rowValues("InkvaultPswd").value(0);
        // Nothing changed since the first save, yet the row is sealed again. Comparing sealed
        // texts therefore cannot tell whether a password has changed; they have to be opened
        // first.
        store.save(s, m_db, false);
        QVERIFY(rowValues("InkvaultPswd").value(0) != first);

        CT1AppConfig back;
        CSettingsStore store2;
        load(back, store2);
        QCOMPARE(QString(back.BusinessEFilePassword), QString("Efile-Pa55"));
        QCOMPARE(QString(back.InkvaultPswd), QString("ink 'vault' pw"));
        QVERIFY(!capture.mentions("Pa55") && !capture.mentions("vault"));

        // The key is the user's own.
        struct stat st
        {};
        // The saves above needed the key, so its file exists by now. Masking with 0777 drops the
        // file type bits that st_mode also holds, leaving the permissions: 0600 for the file and
        // 0700 for its folder.
        QCOMPARE(::stat(QFile::encodeName(ProtectedValue::keyFilePath()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(int(st.st_size), 32);
        QCOMPARE(::stat(QFile::encodeName(ProtectedValue::keyFolder()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    // A stored password without the "wfp1:" prefix is taken as plain text. The load hands it out
    // and rewrites the row in the same call, so no save is needed to convert it.
    void legacyPlainPasswordIsSealedAtOnce()
    {
        MessageCapture capture;
        putRow("InkvaultPswd", "old-plain-pw");
        putRow("BusinessEFilePassword", "");
        CT1AppConfig s;
        CSettingsStore store;
        load(s, store);
        QCOMPARE(QString(s.InkvaultPswd), QString("old-plain-pw"));
        // A count of one proves that the plain row was overwritten; an added sealed row would
        // leave the old text in the table.
        QCOMPARE(rowValues("InkvaultPswd").size(), 1);
        QVERIFY(rowValues("InkvaultPswd").value(0).startsWith("wfp1:"));
        // An empty password is not sealed, so an empty row stays empty instead of turning into a
        // sealed empty value.
        QCOMPARE(rowValues("BusinessEFilePassword"), QStringList({""}));

        CT1AppConfig again;
        load(again, store);
        QCOMPARE(QString(again.InkvaultPswd), QString("old-plain-pw"));
        QVERIFY(!capture.mentions("old-plain-pw"));
    }

    void damagedPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QString sealed;
        QVERIFY(ProtectedValue::protect("right-pw", "InkvaultPswd", sealed));
        QString flipped = sealed;
        // Six from the end falls inside the base64 text but ahead of any "=" padding, which takes
        // up two characters at most.
        const int at = flipped.size() - 6;
        // Swaps in B where an A already stands, so the text is certain to differ from the sealed
        // one.
        flipped[at] = flipped[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QString otherRow;
        // The row name goes into the sealing, so the same password sealed for another row has to
        // be refused here although its text is intact.
        QVERIFY(ProtectedValue::protect("right-pw", "BusinessEFilePassword", otherRow));

        QTest::newRow("altered byte") << flipped;
        // Keeps the five characters of the prefix and fifteen of the base64 text, so the value is
        // still recognised as sealed but cannot be opened.
        QTest::newRow("truncated") << sealed.left(20);
        QTest::newRow("prefix only") << QString("wfp1:");
        QTest::newRow("not base64") << QString("wfp1:!!!*** not base64 ***");
        QTest::newRow("sealed for another row") << otherRow;
    }
    void damagedPassword()
    {
        QFETCH(QString, stored);
        putRow("InkvaultPswd", stored);
        CT1AppConfig s;
        s.InkvaultPswd = "preset";
        CSettingsStore store;
        load(s, store);
        // An unreadable row clears the preset value, whereas a missing row would have kept it.
        QCOMPARE(QString(s.InkvaultPswd), QString());
        QVERIFY(store.isUnreadable("InkvaultPswd"));

        // Untouched by an Apply that leaves it empty...
        store.save(s, m_db, false);
        // The store remembers from the load that this row could not be read, so an empty member
        // leaves the row as it is. That memory belongs to the store object, so the save has to go
        // through the same one that loaded.
        QCOMPARE(rowValues("InkvaultPswd"), QStringList({stored}));
        // ...replaced once the user gives a new value.
        s.InkvaultPswd = "new-pw";
        store.save(s, m_db, false);
        CT1AppConfig back;
        CSettingsStore store2;
        load(back, store2);
        QCOMPARE(QString(back.InkvaultPswd), QString("new-pw"));
        QVERIFY(!store2.isUnreadable("InkvaultPswd"));
    }

    void keyWithLoosePermissionsIsRefused()
    {
        CT1AppConfig s;
        s.InkvaultPswd = "pw-1";
        CSettingsStore store;
        store.save(s, m_db, false);
        const QString sealed = rowValues("InkvaultPswd").value(0);
        const QByteArray key = QFile::encodeName(ProtectedValue::keyFilePath());
        // Readable by group and others, which is enough for the key to be refused although its
        // content is unchanged.
        QCOMPARE(::chmod(key.constData(), 0644), 0);

        QString plain;
        // The result is NoKey, which tells a key that cannot be used from a sealed text that is
        // damaged.
        QCOMPARE(ProtectedValue::unprotect(sealed, "InkvaultPswd", plain), ProtectedValue::NoKey);
        QVERIFY(!ProtectedValue::protect("x", "InkvaultPswd", plain));
        // Nothing is stored in the clear for want of a key.
        s.InkvaultPswd = "pw-2";
        store.save(s, m_db, false);
        // When sealing fails, the save keeps the old row: pw-2 is not stored in any form and the
        // sealed pw-1 remains.
        QCOMPARE(rowValues("InkvaultPswd"), QStringList({sealed}));

        // The key file is shared with the other tests, so its mode has to be restored. Opening
        // pw-1 afterwards also proves that the refusal did not replace the key with a new one.
        QCOMPARE(::chmod(key.constData(), 0600), 0);
        CT1AppConfig back;
        CSettingsStore store2;
        load(back, store2);
        QCOMPARE(QString(back.InkvaultPswd), QString("pw-1"));
    }
};

// No display is needed, because the screen rectangles are passed in as arguments instead of being
// asked of the desktop.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
