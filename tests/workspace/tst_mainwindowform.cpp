// The main window's form: menus in order with their titles, the actions
// each holds, the two actions in no menu, and the status label the return
// view writes.
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "MainWindow.h"
#include "TabWndApp.h"
#include "ui_MainWindow.h"

class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("actions");
        QTest::addColumn<int>("separators");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("Start") << "menuWrenfold"
                               << "Start" << 16 << 5 << "New Return";
        QTest::newRow("Slips") << "menuSlips"
                               << "Slips/Notes" << 29 << 4 << "Remove Selected Tax Slip/Note";
        QTest::newRow("Forms") << "menuForms"
                               << "Forms" << 5 << 1 << "Remove Selected Form/Schedule";
        QTest::newRow("View") << "menuView"
                              << "View" << 4 << 1 << "Background Color ...";
        QTest::newRow("Windows") << "menuWindows"
                                 << "Windows" << 1 << 0 << "Welcome";
        QTest::newRow("Planning") << "menuPlanning_Optimize"
                                  << "Planning/Optimize" << 2 << 0 << "Tax Planning";
        // Edition 2 drops the two EFile entries.
        QTest::newRow("Filing") << "menuFiling_Print"
                                << "Filing/Print" << 7 << 2 << "Validate Return";
        QTest::newRow("Help") << "menuHelp"
                              << "Help" << 6 << 1 << "Find Industry Code";
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(int, actions);
        QFETCH(int, separators);
        QFETCH(QString, firstText);
        MainWindow w(TabWndApp::instance());
        auto *m = w.findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        int n = 0, sep = 0;
        for (QAction *a : m->actions()) {
            if (a->isSeparator()) {
                ++sep;
                continue;
            }
            ++n;
            QVERIFY(a->shortcut().isEmpty());
        }
        QCOMPARE(n, actions);
        QCOMPARE(sep, separators);
        QCOMPARE(m->actions().first()->text(), firstText);
    }

    void menuBarOrderAndLooseActions()
    {
        MainWindow w(TabWndApp::instance());
        QStringList titles;
        for (QAction *a : w.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"Start", "Slips/Notes", "Forms", "View", "Windows", "Planning/Optimize",
                                      "Filing/Print", "Help"}));
        Ui::MainWindow *ui = w.ui();
        QCOMPARE(ui->actionAdd_T4A_OAS_slip->text(), QString("Add T4A(OAS) slip"));
        QCOMPARE(ui->actionAdd_T5007->text(), QString("Add T5007"));
        QCOMPARE(ui->actionImport_Prior_Year_s_Return->text(), QString("Import Prior Year's Return"));
        QCOMPARE(ui->actionInternetFiling->text(), QString("NetFile to CRA"));
        QVERIFY(ui->actionMedium->isCheckable());
        QVERIFY(!ui->actionSmall->isCheckable());
        QCOMPARE(ui->actionSubmit_T1135->text(), QString("File T1135 Online"));
        QCOMPARE(w.windowTitle(), QString("Wrenfold 2024 for NetFile (Special) - Release date: 2025-04-23"));
        // The form's two empty pages, then the welcome page, current.
        QCOMPARE(ui->stackedWidget->count(), 3);
        QCOMPARE(ui->stackedWidget->currentIndex(), 2);

        w.setStatusText("Balance owing 12.00");
        QCOMPARE(w.statusText(), QString("Balance owing 12.00"));
    }

    // Fourteen entries with our images under the fixed resource names,
    // separators after the eighth and the twelfth.
    void toolBar()
    {
        MainWindow w(TabWndApp::instance());
        auto *bar = w.findChild<QToolBar *>("toolBar");
        QVERIFY(bar);
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QStringList faces;
        for (QAction *a : bar->actions()) {
            if (a->isSeparator()) {
                faces << "|";
                continue;
            }
            QVERIFY2(!a->icon().isNull() && !a->icon().pixmap(16, 16).isNull(), qPrintable(a->objectName()));
            faces << a->iconText();
        }
        QCOMPARE(faces, QStringList({"&New", "&Open", "&Import", "&Find Return", "&Save", "&Close", "&Toggle",
                                     "&Optimize", "|", "+&Form", "&Validate", "NetFile Return", "Generate &Print", "|",
                                     "&Preference", "&About"}));
        // The menus keep their own texts.
        QCOMPARE(w.ui()->actionMaximize_View->text(), QString("Maximize View"));
        QVERIFY(!QIcon(":/res/images/netfile-2024.ico").pixmap(16, 16).isNull());
    }

    void oneInstance()
    {
        MainWindow *a = MainWindow::instance();
        QCOMPARE(MainWindow::instance(), a);
        delete a;
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestMainWindowForm tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app) // left to the process end, as the program's early ends do
    return rc;
}
#include "tst_mainwindowform.moc"
