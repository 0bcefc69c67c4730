// A return file refused on opening: the boxes stay those of the reader and
// the road, and the application log names the file and the reason the
// reader found, so that support can tell the cases apart.
#include <QtTest>

#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "ReturnFile.h"
#include "TabWndApp.h"

namespace {
const char *kOpenFailed = "Open return file failed!";
} // namespace

class TestRefusedFiles : public QObject, private mwfixture::WindowUnderTest
{
    Q_OBJECT

private slots:
    // The program's folders and its log, as a start makes them.
    void initTestCase() { QCOMPARE(TabWndApp::instance()->initialize(), 0); }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    // A file that is no return, an empty one, a cut and a damaged return.
    void refusalReasonIsLogged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << "text"
                                   << "not a return file";
        QTest::newRow("picture") << "picture"
                                 << "not a return file";
        QTest::newRow("empty") << "empty"
                               << "the file is empty";
        QTest::newRow("half") << "half"
                              << "the file ends before its data";
        QTest::newRow("byte flipped") << "flipped"
                                      << "record 1 is damaged";
    }
    void refusalReasonIsLogged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString file = path("Lee & Co.r24");
        QCOMPARE(mwfixture::writeReturn(file), 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        if (kind == "text")
            bytes = "Dear support,\nmy return is attached.\n";
        else if (kind == "picture")
            bytes = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        else if (kind == "empty")
            bytes.clear();
        else if (kind == "half")
            bytes.truncate(bytes.size() / 2);
        else if (kind == "flipped")
            bytes[bytes.indexOf("WFOB") + 1] = 'G'; // the first record's mark
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        const QString logPath = TabWndApp::instance()->logFilePath();
        QVERIFY(!logPath.isEmpty());
        QFile log(logPath);
        const qint64 logBefore = log.exists() ? log.size() : 0;
        MessageRecorder rec;
        m_w->openReturnFile(file);
        QCOMPARE(m_w->openReturns(), 0);
        QVERIFY(rec.count() >= 1);
        QCOMPARE(rec.last().text, QString(kOpenFailed));
        for (int i = 0; i + 1 < rec.count(); ++i)
            QCOMPARE(rec.entries().at(i).text, ReturnFile::damagedFileText());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.seek(logBefore));
        const QString added = QString::fromUtf8(log.readAll());
        const QString line = QStringLiteral("Return file %1 was not opened (result -1): %2").arg(file, reason);
        QVERIFY2(added.contains(line), qPrintable(added));
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestRefusedFiles tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    Q_UNUSED(app)
    return rc;
}
#include "tst_refusedfiles.moc"
