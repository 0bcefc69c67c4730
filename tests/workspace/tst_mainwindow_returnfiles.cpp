// The main window's return-file commands end to end: two saved single files
// coupled through the wizard, and a file chosen in the search dialog opened
// or imported by its suffix.
#include <QListView>
#include <QPushButton>
#include <QWizard>
#include <QtTest>

#include "DlgCoupleReturn_tab1.h"
#include "DlgFindFiles.h"
#include "DlgImportOption_Info.h"
#include "Form_Return.h"
#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "ScriptedChoosers.h"
#include "StringLineEdit.h"
#include "ui_DlgCoupleReturn_tab1.h"
#include "ui_DlgFindFiles.h"

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}
} // namespace

class TestMainWindowReturnFiles : public QObject, private mwfixture::WindowUnderTest
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    void coupleTwoSavedFiles()
    {
        QCOMPARE(mwfixture::writeReturn(path("ann.r24")), 0);
        QCOMPARE(mwfixture::writeReturn(path("bob.r24")), 0);
        const QByteArray ann = bytesOf(path("ann.r24"));
        const QByteArray bob = bytesOf(path("bob.r24"));
        MessageRecorder rec;
        QString title;
        ScriptedChoosers choosers([&](QDialog *d) {
            auto *wz = qobject_cast<QWizard *>(d);
            wz->show();
            title = wz->windowTitle();
            auto *page = qobject_cast<DlgCoupleReturn_tab1 *>(wz->page(wz->startId()));
            page->ui()->fld_Filename1->setText(path("ann.r24"));
            page->ui()->fld_Filename2->setText(path("bob.r24"));
            wz->button(QWizard::FinishButton)->click();
            return wz->result();
        });
        QVERIFY(QMetaObject::invokeMethod(m_w, "on_actionCouple_Returns_2to1_triggered"));
        QCOMPARE(title, QString("Couple Two Returns Together"));
        QVERIFY(rec.isEmpty());
        Form_Return *view = m_w->currentReturnView();
        QVERIFY(view);
        QVERIFY(view->family()->isCoupled());
        QVERIFY(!view->hasFileName());
        QCOMPARE(bytesOf(path("ann.r24")), ann);
        QCOMPARE(bytesOf(path("bob.r24")), bob);
    }

    void coupleCancelledOpensNothing()
    {
        ScriptedChoosers choosers([](QDialog *) { return int(QDialog::Rejected); });
        QVERIFY(QMetaObject::invokeMethod(m_w, "on_actionCouple_Returns_2to1_triggered"));
        QCOMPARE(m_w->openReturns(), 0);
    }

    void foundFileOpensOrImportsBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("current");
        QTest::newRow("r24 in capitals") << "Able.R24" << true;
        QTest::newRow("r23") << "Able.r23" << false;
    }
    void foundFileOpensOrImportsBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(bool, current);
        QCOMPARE(mwfixture::writeReturn(path(name)), 0);
        const QString results = m_dir->filePath("findfiles.csv");
        {
            QFile f(results);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QFile::encodeName(path(name)) + "\n");
        }
        MessageRecorder rec;
        bool importAsked = false;
        ScriptedChoosers choosers([&](QDialog *d) {
            if (qobject_cast<DlgImportOption_Info *>(d))
                importAsked = true;
            return int(QDialog::Rejected);
        });
        DlgFindFiles dlg("Find Return Files", results, m_w);
        dlg.ui()->listView->setCurrentIndex(dlg.resultModel()->index(0, 0));
        dlg.ui()->btnOpen->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(importAsked, !current);
        QCOMPARE(m_w->openReturns(), current ? 1 : 0);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestMainWindowReturnFiles tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    Q_UNUSED(app)
    return rc;
}
#include "tst_mainwindow_returnfiles.moc"
