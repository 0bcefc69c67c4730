// The welcome page: the recent-files list and its filter, opening a listed
// file by button, double-click and the Return key, the limit of two returns,
// deleting a listed file, and the folder actions of its context menu.
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "Form_Return.h"
#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "ViewIntroduction.h"
#include "ui_MainWindow.h"
#include "ui_ViewIntroduction.h"

namespace {
const char *kLimit =
    "Maximum number of returns are opened already. Please click 'Close' button on top to close a return first!";

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};
} // namespace

class TestViewIntroduction : public QObject
{
    Q_OBJECT
    QTemporaryDir *m_dir = nullptr;
    MainWindow *m_w = nullptr;
    ViewIntroduction *m_page = nullptr;
    Ui::ViewIntroduction *m_ui = nullptr;

    QString path(const QString &name) const { return m_dir->filePath("returns/" + name); }
    int rows() const { return m_ui->tableView->model() ? m_ui->tableView->model()->rowCount() : -1; }
    // Listed newest first: the later of two rows with the same time is below.
    void list(const QString &name1, const QString &name2, const QString &file)
    {
        QCOMPARE(mwfixture::writeReturn(path(file)), 0);
        QVERIFY(TabWndApp::instance()->updateRecentFile(name1, name2, path(file)) > 0);
    }
    void select(int row) { m_ui->tableView->selectRow(row); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(mwfixture::prepareApp(m_dir->path()));
        QDir().mkpath(m_dir->filePath("returns/sub"));
        list("Ann Able", "", "ann.r24");
        list("Carl Dunn 123", "Dora Dunn", "sub/dunn.r24");
        m_w = new MainWindow(TabWndApp::instance());
        m_page = m_w->findChild<ViewIntroduction *>();
        QVERIFY(m_page);
        m_ui = m_page->ui();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
        QCOMPARE(rows(), 2);
    }
    void cleanup()
    {
        delete m_w;
        m_w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_dir;
    }

    void filterAndClear()
    {
        QTest::keyClicks(m_ui->edtFilter, "Dor");
        QCOMPARE(rows(), 1);
        QTest::keyClicks(m_ui->edtFilter, "x");
        QCOMPARE(rows(), 0);
        QTest::mouseClick(m_ui->resetFilterButton, Qt::LeftButton);
        QVERIFY(m_ui->edtFilter->text().isEmpty());
        QCOMPARE(rows(), 2);
        // Names only: digits match the name that holds them, nothing else.
        m_ui->edtFilter->setText("123");
        QCOMPARE(rows(), 1);
        m_ui->edtFilter->setText("999");
        QCOMPARE(rows(), 0);
        m_ui->edtFilter->clear();
    }

    // Open by button, double-click and Return on the list; neither keypad
    // Enter nor Return in the filter opens anything.
    void openRoutes()
    {
        MessageRecorder rec;
        QTest::mouseClick(m_ui->openButton, Qt::LeftButton); // nothing selected
        QCOMPARE(m_w->openReturns(), 0);

        QApplication::setActiveWindow(m_w);
        m_ui->tableView->setFocus();
        QTRY_VERIFY(m_ui->tableView->hasFocus());
        select(0);
        QTest::keyClick(m_ui->tableView, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_w->openReturns(), 0);
        m_ui->edtFilter->setFocus();
        QTest::keyClick(m_ui->edtFilter, Qt::Key_Return);
        QCOMPARE(m_w->openReturns(), 0);

        m_ui->tableView->setFocus();
        QTest::keyClick(m_ui->tableView, Qt::Key_Return);
        QCOMPARE(m_w->openReturns(), 1);
        QVERIFY(rec.isEmpty());

        m_w->actionShowWelcome();
        select(1);
        QTest::mouseClick(m_ui->openButton, Qt::LeftButton);
        QCOMPARE(m_w->openReturns(), 2);

        // A third by double-click is refused with the window's message.
        m_w->actionShowWelcome();
        QMetaObject::invokeMethod(m_page, "on_tableView_doubleClicked",
                                  Q_ARG(QModelIndex, m_ui->tableView->model()->index(0, 0)));
        QCOMPARE(rec.texts(), QStringList{kLimit});
        QCOMPARE(m_w->openReturns(), 2);
    }

    void doubleClickOpensThatRow()
    {
        QMetaObject::invokeMethod(m_page, "on_tableView_doubleClicked",
                                  Q_ARG(QModelIndex, m_ui->tableView->model()->index(1, 0)));
        QCOMPARE(m_w->openReturns(), 1);
        const QString file = static_cast<ReturnFileEntriesModel *>(m_ui->tableView->model())->filePathAt(1);
        QCOMPARE(m_w->currentReturnView()->displayPath(), QDir::toNativeSeparators(file));
    }

    void deleteBoxes()
    {
        MessageRecorder rec;
        QTest::mouseClick(m_ui->delButton, Qt::LeftButton);
        QCOMPARE(rec.count(), 1);
        QCOMPARE(rec.last().title, QString("Remove Return"));
        QCOMPARE(rec.last().text, QString("Please choose a return file entry first."));

        select(0);
        const QString file = static_cast<ReturnFileEntriesModel *>(m_ui->tableView->model())->filePathAt(0);
        rec.clear();
        rec.queueAnswer(BwAnswer::Cancel);
        QTest::mouseClick(m_ui->delButton, Qt::LeftButton);
        QCOMPARE(rec.texts(), QStringList{"Please confirm to remove this return file? This change is unrecoverable."});
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(rows(), 2);

        select(0);
        rec.queueAnswer(BwAnswer::Ok);
        QTest::mouseClick(m_ui->delButton, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(rows(), 1);
        // Not listed again at the next show.
        m_w->actionShowWelcome();
        m_page->hide();
        m_page->show();
        QCOMPARE(rows(), 1);
    }

    // Both folder actions through the page's own menu; without a row
    // selected they do nothing.
    void contextMenuFolders()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        auto runMenu = [this](int actionIndex) {
            QTimer::singleShot(0, [actionIndex] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAction *a = menu->actions().value(actionIndex);
                menu->close();
                if (a)
                    a->trigger();
            });
            QMetaObject::invokeMethod(m_page, "ShowContextMenu", Q_ARG(QPoint, QPoint(5, 5)));
        };
        QApplication::clipboard()->clear();
        runMenu(1);
        QVERIFY(QApplication::clipboard()->text().isEmpty());

        select(0);
        const QString folder =
            QFileInfo(static_cast<ReturnFileEntriesModel *>(m_ui->tableView->model())->filePathAt(0)).absolutePath();
        runMenu(1);
        QCOMPARE(QApplication::clipboard()->text(), folder);
        runMenu(0);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestViewIntroduction tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    Q_UNUSED(app)
    return rc;
}
#include "tst_viewintroduction.moc"
