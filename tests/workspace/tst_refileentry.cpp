// The return view's Re-File test runs the person's Re-File check by default.
#include <QStandardPaths>
#include <QtTest>

#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "DialogEntryPoints.h"
#include "PersonFixture.h"
#include "TabWndApp.h"

class TestRefileEntry : public QObject
{
    Q_OBJECT

private slots:
    void defaultRunsTheCheck_data()
    {
        QTest::addColumn<bool>("bankrupt");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("bankrupt") << true << QStringList{"Re-File cannot change a return with regard to bankruptcy."};
        QTest::newRow("nothing against it") << false << QStringList{};
    }

    void defaultRunsTheCheck()
    {
        QFETCH(bool, bankrupt);
        resetDialogEntryPoints();
        auto *family = new FamilyTaxData(0);
        TaxData_T1New *t1 = giveNamedT1(family->self(), "Ann", "Roy", "046454286");
        if (bankrupt) {
            t1->bankruptcyDate = QDate(2024, 2, 1);
            t1->entryDate = QDate(2024, 1, 5);
        }
        QScopedPointer<Form_Return> view(new Form_Return(nullptr, family, MainWindow::instance(), nullptr, 1, 12));
        MessageRecorder rec;
        QCOMPARE(view->confirmRefileAllowed(), !bankrupt);
        QTEST(rec.texts(), "shown");
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestRefileEntry tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    delete MainWindow::instance();
    Q_UNUSED(app)
    return rc;
}
#include "tst_refileentry.moc"
