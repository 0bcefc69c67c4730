// The return-file search: what the walk lists (suffix in any case, no hidden
// or linked entries), the results file across dialogs, the drive roots of
// the second search only, and closing while a worker runs.
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <QEvent>

#include "DlgFindFiles.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ScriptedChoosers.h"
#include "TabWndApp.h"
#include "ThreadFindFiles.h"
#include "ui_DlgFindFiles.h"

namespace {
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

QSet<QString> rows(DlgFindFiles &dlg)
{
    QSet<QString> out;
    QStandardItemModel *m = dlg.resultModel();
    for (int r = 0; r < m->rowCount(); ++r)
        out.insert(m->item(r)->text());
    return out;
}

QStringList rowList(DlgFindFiles &dlg)
{
    QStringList out;
    QStandardItemModel *m = dlg.resultModel();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->item(r)->text();
    return out;
}

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool search(DlgFindFiles &dlg, QRadioButton *year)
{
    year->setChecked(true);
    dlg.ui()->btnSearch->click();
    if (!dlg.isSearching())
        return false;
    return QTest::qWaitFor([&] { return !dlg.isSearching(); }, 20000);
}
} // namespace

class TestDlgFindFiles : public QObject
{
    Q_OBJECT
    QString m_home;
    QString m_tree;
    QTemporaryDir m_outside;
    QTemporaryDir m_runDir;
    QString m_results;

private slots:
    void initTestCase()
    {
        MainWindow::instance();
        m_home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        // The test runner gives every run a private home folder.
        QVERIFY(m_home.startsWith(qEnvironmentVariable("WF_TEST_TMP")) && !qEnvironmentVariableIsEmpty("WF_TEST_TMP"));
        m_tree = m_home + "/tree";
        touch(m_tree + "/a.r24");
        touch(m_tree + "/B.R24");
        touch(m_tree + "/c.r23");
        touch(m_tree + "/r24");
        touch(m_tree + "/sub/deeper/d.r24");
        touch(m_tree + "/.hidden/h.r24");
        touch(m_tree + "/.e.r24");
        // A linked folder and a linked file, both leading to real returns.
        touch(m_outside.filePath("linked/l.r24"));
        QVERIFY(QFile::link(m_outside.filePath("linked"), m_tree + "/linkdir"));
        QVERIFY(QFile::link(m_tree + "/a.r24", m_tree + "/link.r24"));
        m_results = m_runDir.filePath("findfiles.csv");
    }

    void walkListsVisibleRegularFiles()
    {
        MessageRecorder rec;
        DlgFindFiles dlg("Find Return Files", m_results, MainWindow::instance());
        QCOMPARE(dlg.windowTitle(), QString("Find Return Files"));
        QVERIFY(!dlg.ui()->grpSearchOption->checkedButton());
        QCOMPARE(dlg.resultModel()->rowCount(), 0);
        // No year chosen yet.
        dlg.ui()->btnSearch->click();
        QVERIFY(!dlg.isSearching());
        QCOMPARE(rec.count(MessageRecorder::Warning), 1);
        QCOMPARE(rec.last().title, QString("Warning"));
        QCOMPARE(rec.last().text, QString("Please choose search file option first!"));
        rec.clear();

        dlg.ui()->radCurYear->setChecked(true);
        dlg.ui()->btnSearch->click();
        // A second click while the walk runs starts nothing and says nothing.
        dlg.ui()->btnSearch->click();
        QCOMPARE(dlg.findChildren<ThreadFindFiles *>().size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return !dlg.isSearching(); }, 20000));

        const QSet<QString> expected{m_tree + "/a.r24", m_tree + "/B.R24", m_tree + "/sub/deeper/d.r24"};
        QCOMPARE(rows(dlg), expected);
        QCOMPARE(dlg.resultModel()->rowCount(), 3);
        QCOMPARE(dlg.ui()->lblSearching->text(), QString("search stopped"));
        QCOMPARE(dlg.finishedSearches(), 1);
        QVERIFY(rec.isEmpty());
        // Written in the order listed.
        QCOMPARE(fileLines(m_results), rowList(dlg));
    }

    void resultsFileAcrossDialogs()
    {
        {
            QFile f(m_results);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("  /kept/one.r24  \nabc\n\n/kept/two.r23\n");
        }
        MessageRecorder rec;
        DlgFindFiles dlg("Find Return Files", m_results, MainWindow::instance());
        // Trimmed; "abc" (3 characters) and the empty line dropped.
        QCOMPARE(rowList(dlg), (QStringList{"/kept/one.r24", "/kept/two.r23"}));

        // Clear Result, then a search that finds nothing: the file stays.
        dlg.ui()->btnClear->click();
        QCOMPARE(dlg.resultModel()->rowCount(), 0);
        QVERIFY(search(dlg, dlg.ui()->radPriorYears));
        QCOMPARE(dlg.resultModel()->rowCount(), 0);
        QCOMPARE(fileLines(m_results), (QStringList{"  /kept/one.r24  ", "abc", "/kept/two.r23"}));

        DlgFindFiles again("Find Return Files", m_results, MainWindow::instance());
        QCOMPARE(rowList(again), (QStringList{"/kept/one.r24", "/kept/two.r23"}));
        // A search appends after the rows already listed.
        QVERIFY(search(again, again.ui()->radLastYear));
        QCOMPARE(rowList(again), (QStringList{"/kept/one.r24", "/kept/two.r23", m_tree + "/c.r23"}));
        QVERIFY(rec.isEmpty());
    }

    void driveRootsOnTheSecondSearchOnly()
    {
        QTemporaryDir root;
        for (const char *sys : {"proc", "sys", "dev", "run"})
            touch(root.filePath(QString::fromLatin1(sys) + "/x.r24"));
        touch(root.filePath("data/run/found.r24"));
        const QString found = root.filePath("data/run/found.r24");

        QFile::remove(m_results);
        MessageRecorder rec;
        DlgFindFiles dlg("Find Return Files", m_results, MainWindow::instance());
        dlg.setDriveRoots({root.path()});
        QVERIFY(search(dlg, dlg.ui()->radCurYear));
        QVERIFY(!rows(dlg).contains(found));
        const int first = dlg.resultModel()->rowCount();

        // Second search: the root too, but none of its system folders (a
        // "run" further down is an ordinary folder).
        QVERIFY(search(dlg, dlg.ui()->radCurYear));
        QCOMPARE(rowList(dlg).count(found), 1);
        for (const QString &r : rowList(dlg))
            QVERIFY2(!r.startsWith(root.path()) || r == found, qPrintable(r));
        QCOMPARE(dlg.resultModel()->rowCount(), 2 * first + 1);

        // Third: the named folders only again.
        QVERIFY(search(dlg, dlg.ui()->radCurYear));
        QCOMPARE(rowList(dlg).count(found), 1);
        QCOMPARE(dlg.resultModel()->rowCount(), 3 * first + 1);
        QCOMPARE(dlg.finishedSearches(), 3);
    }

    void busyDialogRefusesAndClosingWaitsForTheWorker()
    {
        MessageRecorder rec;
        auto *dlg = new DlgFindFiles("Find Return Files", m_results, MainWindow::instance());
        QVERIFY(search(*dlg, dlg->ui()->radCurYear));
        // The second search walks a big root: still running when Close comes.
        dlg->setDriveRoots({QStringLiteral("/usr")});
        dlg->ui()->btnSearch->click();
        QVERIFY(dlg->isSearching());
        auto workers = dlg->findChildren<ThreadFindFiles *>();
        QCOMPARE(workers.size(), 2);
        std::atomic<int> ended{0};
        for (ThreadFindFiles *w : workers)
            if (!w->isFinished())
                connect(
                    w, &QThread::finished, w, [&ended] { ++ended; }, Qt::DirectConnection);
            else
                ++ended;

        dlg->ui()->btnClear->click();
        dlg->ui()->listView->setCurrentIndex(dlg->resultModel()->index(0, 0));
        dlg->ui()->btnOpen->click();
        QCOMPARE(rec.texts(),
                 (QStringList{"Please stop the search process first", "Please stop the search process first"}));
        QVERIFY(dlg->resultModel()->rowCount() > 0);

        dlg->ui()->btnClose->click();
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        delete dlg;
        QCOMPARE(ended.load(), 2);
    }

    void progressTextKeepsPercentSigns()
    {
        // A folder whose name holds "%1" is shown as it is in the progress text.
        QTemporaryDir odd;
        const QString home = odd.filePath("h%1ome");
        QVERIFY(QDir().mkpath(home));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        const QStringList folders = DlgFindFiles::standardFolders();
        QCOMPARE(folders.value(6), home);

        MessageRecorder rec;
        DlgFindFiles dlg("Find Return Files", m_results, MainWindow::instance());
        // The label as each queued report of the worker reaches the dialog.
        QStringList shown;
        struct Spy : QObject
        {
            QLabel *label;
            QStringList *shown;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::MetaCall)
                    shown->append(label->text());
                return false;
            }
        } spy;
        spy.label = dlg.ui()->lblSearching;
        spy.shown = &shown;
        dlg.installEventFilter(&spy);
        const bool done = search(dlg, dlg.ui()->radLastYear);
        dlg.removeEventFilter(&spy);
        qputenv("HOME", oldHome);
        QVERIFY(done);
        // "(%2 seconds) %1": the elapsed seconds, then "search <suffixes> from <folders>".
        QVERIFY2(shown.contains("(0 seconds) search r23 from " + folders.join(",")), qPrintable(shown.join("\n")));
        QCOMPARE(dlg.ui()->lblSearching->text(), QString("search stopped"));
    }

    void findCommandRunsTheDialog()
    {
        QString title;
        bool isFindDialog = false;
        ScriptedChoosers choosers([&](QDialog *d) {
            title = d->windowTitle();
            isFindDialog = qobject_cast<DlgFindFiles *>(d) != nullptr;
            return int(QDialog::Rejected);
        });
        QVERIFY(QMetaObject::invokeMethod(MainWindow::instance(), "on_actionFind_Return_Files_triggered"));
        QVERIFY(isFindDialog);
        QCOMPARE(title, QString("Find Return Files"));
    }

    void openChecksTheFileFirst()
    {
        {
            QFile f(m_results);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QFile::encodeName(m_tree + "/gone.r24\n"));
        }
        MessageRecorder rec;
        DlgFindFiles dlg("Find Return Files", m_results, MainWindow::instance());
        dlg.open();
        // No row chosen: nothing.
        dlg.ui()->btnOpen->click();
        QVERIFY(rec.isEmpty());
        dlg.ui()->listView->setCurrentIndex(dlg.resultModel()->index(0, 0));
        dlg.ui()->btnOpen->click();
        QCOMPARE(rec.texts(), QStringList{"cannot read this file"});
        QVERIFY(dlg.isVisible());
        dlg.close();
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestDlgFindFiles tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    delete MainWindow::instance();
    Q_UNUSED(app)
    return rc;
}
#include "tst_dlgfindfiles.moc"
