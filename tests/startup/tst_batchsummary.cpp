// The batch summary run "printresult <folder> <list>", as a separate process
// (this binary re-run with "--as-program"): the bytes of ./taxresult.txt for
// lists of every shape, unreadable return files, and an output that cannot
// be created.
#include <QtTest>
#include <QDir>
#include "CTaxData_Form.h"
#include <QFile>
#include <QProcess>
#include <cstring>

#include "AllFormsReturnFile.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "FormFactory.h"
#include "FormPredicates.h"
#include "ProgramStart.h"
#include "ReturnFile.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"

namespace {
int runAsProgram(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;
    argv[argc] = nullptr;
    TabWndApp::create(argc, argv);
    return wrenfoldMain(argc, argv);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A new single return: a non-resident T1 and nothing entered.  Every amount
// is 0, so no balance is due and the refund is 0.
const QByteArray kEmptyT1 = "[Total Income]=0.00 [Net Income]=0.00 [Taxable Income]=0.00 [Refund]=0.00";

// withT1 false: a section 216 return, which has no status line.
void saveSingle(const QString &path, bool withT1, const QString &password = QString())
{
    FamilyTaxData f(0);
    if (!withT1) {
        f.self()->setProvinceCode(PROV_SEC216);
        f.self()->getForm(FORM_T1159, 0, true);
    } else {
        f.self()->setProvinceCode(PROV_NONRESIDENT);
        auto *t1 = static_cast<TaxData_T1New *>(f.self()->getForm(FORM_T1, 0, true));
        t1->givenName = QStringLiteral("Ann");
        t1->familyName = QStringLiteral("Able");
    }
    if (!password.isEmpty())
        f.self()->setFilePassword(password);
    QCOMPARE(saveReturnFile(f, 2, path), 0);
    f.clear();
}
} // namespace

class TestBatchSummary : public QObject
{
    Q_OBJECT
    QString m_root;
    QString m_returns; // with its trailing separator
    int m_runs = 0;

    // Runs the batch in a fresh home; answers the exit code, stderr in err.
    int run(const QString &home, const QStringList &args, QString *err = nullptr)
    {
        QDir().mkpath(home + "/runtime");
        QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.insert("XDG_DATA_HOME", home + "/data");
        e.insert("XDG_CONFIG_HOME", home + "/config");
        e.insert("XDG_CACHE_HOME", home + "/cache");
        e.insert("XDG_RUNTIME_DIR", home + "/runtime");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(home);
        p.start(QCoreApplication::applicationFilePath(), QStringList{"--as-program", "printresult"} + args);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return -2000;
        }
        if (err)
            *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1000;
    }

    QString newHome() { return m_root + QStringLiteral("/home%1").arg(++m_runs); }

private slots:
    void initTestCase()
    {
        m_root = qEnvironmentVariable("WF_TEST_TMP", QDir::tempPath() + "/tst_batchsummary") + "/bs";
        m_returns = m_root + "/returns/";
        QVERIFY(QDir().mkpath(m_returns));
        saveSingle(m_returns + "a.r24", true);
        saveSingle(m_returns + "s216.r24", false);
        saveSingle(m_returns + "locked.r24", true, QStringLiteral("secret"));
        saveSingle(m_returns + "cut.r24", true);
        QByteArray whole = readBytes(m_returns + "cut.r24");
        writeBytes(m_returns + "cut.r24", whole.left(whole.size() / 2));
        // The T1's dependant table declares eight million rows, far more than
        // the bytes that follow can hold.
        saveSingle(m_returns + "table.r24", true);
        QByteArray table = readBytes(m_returns + "table.r24");
        const QByteArray lastColumn = QByteArray::fromHex("00000008006d006500640035") + char(CField::KindFloat);
        const int at = table.indexOf(lastColumn);
        QVERIFY(at > 0);
        table.replace(at + lastColumn.size(), 4, QByteArray::fromHex("00800000"));
        writeBytes(m_returns + "table.r24", table);
    }

    void resultFile_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray longName(200, 'n');
        QTest::newRow("entries of every kind")
            << QByteArray("a.r24\n  a.r24  \nmissing.r24\n" + longName + "\ns216.r24\r\nx\na.r24\n")
            << QByteArray("a.r24\n" + kEmptyT1
                          + "\n\n"
                            "  a.r24  \n"
                          + kEmptyT1
                          + "\n\n"
                            "missing.r24\ncannot find return file\n\n"
                          + longName
                          + "\ncannot find return file\n\n"
                            "s216.r24\n\n\n");
        QTest::newRow("last line without line end") << QByteArray("missing.r24\na.r24")
                                                    << QByteArray("missing.r24\ncannot find return file\n\n"
                                                                  "a.r24\n"
                                                                  + kEmptyT1 + "\n\n");
        QTest::newRow("CRLF throughout") << QByteArray("a.r24\r\ns216.r24\r\n\r\na.r24\r\n")
                                         << QByteArray("a.r24\n" + kEmptyT1 + "\n\ns216.r24\n\n\n");
        QTest::newRow("blank CRLF line ends the list")
            << QByteArray("a.r24\n\r\na.r24\n") << QByteArray("a.r24\n" + kEmptyT1 + "\n\n");
        QTest::newRow("empty first line") << QByteArray("\na.r24\n") << QByteArray();
        QTest::newRow("a table past its bytes, then a good return")
            << QByteArray("table.r24\na.r24\n")
            << QByteArray("table.r24\nreturn file read error, read error -1\n\na.r24\n" + kEmptyT1 + "\n\n");
        QTest::newRow("unreadable returns")
            << QByteArray("locked.r24\ncut.r24\n")
            << QByteArray("locked.r24\nreturn file read error, read error 112\n\ncut.r24\nreturn file read error, "
                          "read error ");
    }

    void resultFile()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, expected);
        const QString home = newHome();
        QVERIFY(QDir().mkpath(home));
        writeBytes(home + "/list.txt", list);
        QCOMPARE(run(home, {m_returns, home + "/list.txt"}), 0);
        const QByteArray out = readBytes(home + "/taxresult.txt");
        if (QByteArray(QTest::currentDataTag()) == "unreadable returns") {
            // The cut file's code is whatever the reader found; never 0.
            QVERIFY2(out.startsWith(expected), out.constData());
            const QByteArray code = out.mid(expected.size()).trimmed();
            QVERIFY2(QRegularExpression("^-?[1-9][0-9]*$").match(QString(code)).hasMatch(), out.constData());
            QVERIFY(out.endsWith("\n\n"));
        } else {
            QCOMPARE(out, expected);
        }
    }

    void folderWithoutSeparatorRunsTogether()
    {
        // "<root>/returns" + "a.r24" names "<root>/returnsa.r24", which is not there.
        const QString home = newHome();
        QVERIFY(QDir().mkpath(home));
        writeBytes(home + "/list.txt", "a.r24\n");
        QCOMPARE(run(home, {m_returns.chopped(1), home + "/list.txt"}), 0);
        QCOMPARE(readBytes(home + "/taxresult.txt"), QByteArray("a.r24\ncannot find return file\n\n"));
    }

    void testPrintFileHoldsEveryForm()
    {
        g_editionCode = kEditionNetfile;
        // Every form this edition carries that the form factory makes is in
        // the self return once.
        FamilyTaxData f(0);
        f.createAllForms();
        QList<int> checked;
        for (int code = 1; code <= FORM_CODE_LAST; ++code) {
            if (!getFormInfo(code) || IsFormExpired(code))
                continue;
            QScopedPointer<CTaxData_Form> made(createForm(code));
            if (!made)
                continue;
            QVERIFY2(f.self()->countForms(code) == 1, qPrintable(QString::number(code)));
            checked << code;
        }
        for (int code : {int(FORM_T1), int(FORM_SCH9), int(FORM_T2125), int(FORM_T1032)})
            QVERIFY(checked.contains(code));
        QVERIFY(f.spouse()->forms().isEmpty());
        f.clear();

        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(docs));
        QFile::remove(docs + "/testprint.r24");
        writeTestPrintFile();
        QVERIFY(QFileInfo(docs + "/testprint.r24").size() > 0);
    }

    void outputThatCannotBeCreated()
    {
        const QString home = newHome();
        QVERIFY(QDir().mkpath(home + "/taxresult.txt"));
        writeBytes(home + "/list.txt", "a.r24\n");
        QString err;
        QCOMPARE(run(home, {m_returns, home + "/list.txt"}, &err), 0);
        QVERIFY2(err.contains("./taxresult.txt"), qPrintable(err));
        QVERIFY(QFileInfo(home + "/taxresult.txt").isDir());
        const QStringList logs = QDir(home + "/data").entryList({"*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        QByteArray log;
        for (const QString &app : logs)
            log += readBytes(home + "/data/" + app + "/run/log2024.txt");
        QVERIFY2(log.contains("./taxresult.txt"), log.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--as-program") == 0)
        return runAsProgram(argc, argv);
    QApplication app(argc, argv);
    TestBatchSummary tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_batchsummary.moc"
