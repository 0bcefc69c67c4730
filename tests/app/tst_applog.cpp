// The application object in this process: start-up with a fresh HOME, the log
// and run files, the folder copy and the message functions.
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "BwClock.h"
#include "MessageBoxRecorder.h"
#include "MessageRecorder.h"
#include "QWebClient.h"
#include "TabWndApp.h"

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every line of the run is stamped with the fixed moment below.
const char *kStamp = "2024-11-05 07:08:09 ";
} // namespace

class TestAppLog : public QObject
{
    Q_OBJECT
    TabWndApp *app = nullptr;

private slots:
    void initTestCase()
    {
        BwClock::setFixedTime(QDateTime(QDate(2024, 11, 5), QTime(7, 8, 9)));
        app = TabWndApp::instance();
        QVERIFY(app);
        // A run-folder file the start-up must read after the folder defaults
        // and before the service defaults.
        const QString run = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/run";
        QVERIFY(!QFileInfo::exists(run)); // fresh HOME
        writeFile(run + "/gr_path.ini", "MODEDEBUG=yes\nHTMLPATH=/srv/help\nAgencyTestHost=cert.agency\n"
                                        "TrustedCACertificates=/nowhere/a.pem"
                                            + QString(QDir::listSeparator()).toUtf8() + "/nowhere/b.pem\n");
        QCOMPARE(app->initialize(), 0);
    }

    void startupFoldersAndConfiguration()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QCOMPARE(QString(app->appDataPath()), data);
        QCOMPARE(QString(app->runPath()), data + "/run");
        QCOMPARE(QString(app->sysPath()), data + "/._sys");
        QCOMPARE(QString(app->logFilePath()), data + "/run/log2024.txt");
        QCOMPARE(QString(app->documentsPath()),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/wrenfold_special/2024");
        QVERIFY(QFileInfo(app->sysPath()).isDir());
        QVERIFY(QFileInfo(app->documentsPath()).isDir());
        QVERIFY(QFileInfo(app->config().RetPath).isDir());
        QCOMPARE(QString(app->dbPath()), QString(app->sysPath()) + "/mydata2024n.db");
        QCOMPARE(QString(app->productTitle()), QString("Wrenfold 2024 for NetFile - Testing"));
        QCOMPARE(QString(app->config().HTMLPATH), QString("/srv/help"));
        QCOMPARE(QString(app->config().NETFILESERVER), QString("cert.agency"));
        QVERIFY(!app->screenArea().isNull());
        QCOMPARE(QWebClient::extraCaCertificatePaths(), QStringList({"/nowhere/a.pem", "/nowhere/b.pem"}));
    }

    void startupLogLines()
    {
        const QString log = QString::fromUtf8(readAll(app->logFilePath()));
        const QString s = kStamp;
        const QString paths = "Doc path : " + app->documentsPath() + "\nAppLocal Version path: " + app->appDataPath()
                              + " \ndb path : " + app->sysPath();
        const QRegularExpression re("^Log file created\n"
                                    "Log: "
                                    + s
                                    + "Only one instance of wrenfold can run\n"
                                      "Log: "
                                    + s
                                    + "check 70\n"
                                      "Log: "
                                    + s
                                    + "check 80\n"
                                      "Log: "
                                    + s + QRegularExpression::escape(paths)
                                    + "\n"
                                      "Log: "
                                    + s
                                    + "check 90\n"
                                      "Log: "
                                    + s
                                    + "check 120\n"
                                      "Log: "
                                    + s + "check 130\n");
        QVERIFY2(re.match(log).hasMatch(), qPrintable(log));
    }

    void logLineIsUtf8AndMultiline()
    {
        const QByteArray before = readAll(app->logFilePath());
        app->log("Grüße ✓\nsecond");
        const QByteArray added = readAll(app->logFilePath()).mid(before.size());
        QCOMPARE(QString::fromUtf8(added), QString("Log: 2024-11-05 07:08:09 Grüße ✓\nsecond\n"));
        QVERIFY(added.contains("Gr\xC3\xBC\xC3\x9F"
                               "e \xE2\x9C\x93"));

        QTemporaryDir dir;
        appendLogLine(dir.filePath("tddlog2.txt"), "x");
        appendLogLine(dir.filePath("tddlog2.txt"), "y");
        QCOMPARE(readAll(dir.filePath("tddlog2.txt")),
                 QByteArray("Log: 2024-11-05 07:08:09 x\nLog: 2024-11-05 07:08:09 y\n"));
    }

    void filingLogRecords()
    {
        CString path;
        app->filingFilePath(path, 0);
        QFile::remove(path);
        QCOMPARE(app->appendNetfileLog("Jean Côté", "accepted", "ABC123", "ok"), 0);
        QCOMPARE(app->appendNetfileLog("B", "rejected", "", "line1\nline2"), 0);
        const QByteArray bytes = readAll(path);
        const QString t = "Time: [^\n]+ \n";
        const QRegularExpression re("^" + t + "Name: Jean Côté\nResult: accepted\nConfirmation: ABC123\nMsg: ok\n\n\n"
                                    + t + "Name: B\nResult: rejected\nConfirmation: \nMsg: line1\nline2\n\n\n$");
        QVERIFY2(re.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
        QVERIFY(bytes.contains("C\xC3\xB4t\xC3\xA9"));
    }

    void runFilePaths_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("result") << false << 1 << "/netfileresult.txt";
        QTest::newRow("result any non-zero") << false << -5 << "/netfileresult.txt";
        QTest::newRow("result testing") << true << 1 << "/netfileresult.ws";
        QTest::newRow("log") << false << 0 << "/netfilelog.txt";
        QTest::newRow("log testing") << true << 0 << "/netfilelog.txt";
    }
    void runFilePaths()
    {
        QFETCH(bool, debug);
        QFETCH(int, which);
        QFETCH(QString, suffix);
        const bool was = app->config().MODEDEBUG;
        app->config().MODEDEBUG = debug;
        CString out;
        app->filingFilePath(out, which);
        app->config().MODEDEBUG = was;
        QCOMPARE(QString(out), QString(app->runPath()) + suffix);
    }

    void auxAndEfilePaths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "tddlog.txt";
        QTest::newRow("1") << 1 << "tddlog2.txt";
        QTest::newRow("2") << 2 << "findfiles.csv";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void auxAndEfilePaths()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        CString out;
        app->auxFilePath(out, kind);
        QCOMPARE(QString(out), QDir::toNativeSeparators(app->runPath() + QDir::separator() + name));
        app->efileFilePath(out, kind == 0 ? 0 : 1);
        QCOMPARE(QString(out), QString(app->runPath()) + (kind == 0 ? "/efile2log.txt" : "/efile2result.txt"));
    }

    void copyFolderCopiesSubfolders()
    {
        QTemporaryDir tmp;
        const QString src = tmp.filePath("src"), dst = tmp.filePath("a/b/dst");
        writeFile(src + "/top.txt", "top");
        writeFile(src + "/sub/mid.txt", "mid");
        writeFile(src + "/sub/deeper/low.txt", "low");
        QDir().mkpath(src + "/empty");

        QVERIFY(copyFolderRecursively(src, dst, false));
        QCOMPARE(readAll(dst + "/top.txt"), QByteArray("top"));
        QCOMPARE(readAll(dst + "/sub/mid.txt"), QByteArray("mid"));
        QCOMPARE(readAll(dst + "/sub/deeper/low.txt"), QByteArray("low"));
        QVERIFY(QFileInfo(dst + "/empty").isDir());

        // Existing target, no replace: nothing copied.
        writeFile(src + "/new.txt", "new");
        QVERIFY(!copyFolderRecursively(src, dst, false));
        QVERIFY(!QFileInfo::exists(dst + "/new.txt"));

        // Replace: the old tree goes first.
        writeFile(dst + "/stale.txt", "stale");
        QVERIFY(copyFolderRecursively(src, dst, true));
        QVERIFY(!QFileInfo::exists(dst + "/stale.txt"));
        QCOMPARE(readAll(dst + "/new.txt"), QByteArray("new"));
        QCOMPARE(readAll(dst + "/sub/deeper/low.txt"), QByteArray("low"));

        QVERIFY(!copyFolderRecursively(tmp.filePath("missing"), tmp.filePath("x"), true));
        QVERIFY(!QFileInfo::exists(tmp.filePath("x")));
    }

    void deployNoaFiles()
    {
        // The source lies beside the test binary's folder and is absent.
        if (QFileInfo::exists(app->config().installPath + "/noa"))
            QSKIP("an installation noa folder exists");
        QCOMPARE(app->deployNoaFiles(), -1);
        QVERIFY(readAll(app->logFilePath()).contains("src noa not found\n"));
        writeFile(app->config().noaPath + "/xnoa-html-transform.xsl", "x");
        QCOMPARE(app->deployNoaFiles(), 0);
        QVERIFY(readAll(app->logFilePath()).contains("noa files exists\n"));
    }

    void messageFunctions()
    {
        MessageBoxRecorder rec;
        QCOMPARE(showInformation("hello"), 1);
        QCOMPARE(rec.last().kind, MessageRecorder::Information);
        QCOMPARE(rec.last().text, QString("hello"));
        QCOMPARE(rec.last().title, QString("Wrenfold 2024 for NetFile"));

        const QList<QPair<QMessageBox::StandardButton, bool>> answers{
            {QMessageBox::Yes, true}, {QMessageBox::Ok, true}, {QMessageBox::No, false}, {QMessageBox::Cancel, false}};
        for (const auto &a : answers) {
            rec.queueAnswer(a.first);
            QCOMPARE(askQuestion("q?"), a.second);
        }
        QCOMPARE(rec.count(MessageRecorder::Question), 4);

        rec.queueAnswer(QMessageBox::Cancel);
        QCOMPARE(askQuestionWithButtons("three?", nullptr, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
                 QMessageBox::Cancel);
        QCOMPARE(rec.last().title, QString("Wrenfold 2024 for NetFile"));
        QCOMPARE(rec.last().text, QString("three?"));
    }

    // A worker thread reaches the same database file through a connection
    // of its own, sees what the GUI thread stored and writes back.
    void workerThreadConnection()
    {
        QCOMPARE(app->database().setConfigString("WorkerProbe", "from gui", 0), 0);
        QString seen;
        bool opened = false, wrote = false, closed = false;
        QThread *worker = QThread::create([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "worker-probe");
                opened = app->openDatabaseConnection(db);
                QSqlQuery q(db);
                if (q.exec("select value from tb_config where name='WorkerProbe'") && q.next())
                    seen = q.value(0).toString();
                wrote = q.exec("insert into tb_config (name, value) values ('WorkerWrote', 'yes')");
                app->closeDatabaseConnection(db);
                closed = !db.isOpen();
            }
            QSqlDatabase::removeDatabase("worker-probe");
        });
        worker->start();
        QVERIFY(worker->wait(20000));
        delete worker;
        QVERIFY(opened);
        QCOMPARE(seen, QString("from gui"));
        QVERIFY(wrote);
        QVERIFY(closed);
        QString back;
        QVERIFY(app->database().getConfigString("WorkerWrote", back, 0) > 0);
        QCOMPARE(back, QString("yes"));
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestAppLog tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app); // left to the process end, as the early program ends do
    return rc;
}
#include "tst_applog.moc"
