// The couple wizard's page: the browse dialog's start folder and cancel, and
// the Finish check that both paths name existing files.
#include <QPushButton>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

#include "DlgCoupleReturn_tab1.h"
#include "MessageRecorder.h"
#include "ScriptedChoosers.h"
#include "StringLineEdit.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "ui_DlgCoupleReturn_tab1.h"

namespace {
const QString kMissing = QStringLiteral("Please make sure both return files exist in the given file path");

struct Wizard
{
    WizardBase wizard{nullptr, QStringLiteral("Couple Two Returns Together")};
    DlgCoupleReturn_tab1 *page;
    Wizard() : page(new DlgCoupleReturn_tab1(TabWndApp::instance(), &wizard))
    {
        wizard.addPage(page);
        wizard.initUI(700, 370);
        wizard.show();
    }
    bool finish()
    {
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result() == QDialog::Accepted;
    }
};
} // namespace

class TestDlgCoupleReturn : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;

private slots:
    void initTestCase()
    {
        m_first = m_dir.filePath("Able_Ann.r24");
        m_second = m_dir.filePath("Baker_Bob.txt"); // any suffix passes
        for (const QString &p : {m_first, m_second}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void browseStartsInTheLastOpenFolder_data()
    {
        QTest::addColumn<QString>("lastOpen");
        QTest::addColumn<QString>("retPath");
        QTest::addColumn<QString>("start");
        QTest::newRow("last open set") << "/data/last"
                                       << "/data/returns"
                                       << "/data/last";
        QTest::newRow("last open empty") << ""
                                         << "/data/returns"
                                         << "/data/returns";
    }
    void browseStartsInTheLastOpenFolder()
    {
        QFETCH(QString, lastOpen);
        QFETCH(QString, retPath);
        QFETCH(QString, start);
        TabWndApp *app = TabWndApp::instance();
        app->LastOpenPath = lastOpen;
        app->config().RetPath = retPath;
        Wizard w;
        ScriptedChoosers choosers;
        choosers.queuePath(m_first);
        w.page->ui()->btnBtn1->click();
        QCOMPARE(w.page->ui()->fld_Filename1->text(), m_first);
        // Cancelled: the edit keeps its text.
        w.page->ui()->fld_Filename2->setText("typed by hand");
        w.page->ui()->btnBtn2->click();
        QCOMPARE(w.page->ui()->fld_Filename2->text(), QString("typed by hand"));
        QCOMPARE(choosers.calls(), (QStringList{"open", "open"}));
        QCOMPARE(choosers.startFolders(), (QStringList{start, start}));
        // Neither setting changes.
        QCOMPARE(QString(app->LastOpenPath), lastOpen);
        QCOMPARE(QString(app->config().RetPath), retPath);
    }

    void finishNeedsTwoExistingFiles_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("both files") << m_first << m_second << true;
        QTest::newRow("same file twice") << m_first << m_first << true;
        QTest::newRow("empty second") << m_first << "" << false;
        QTest::newRow("folder first") << m_dir.path() << m_second << false;
        QTest::newRow("missing second") << m_first << m_dir.filePath("none.r24") << false;
    }
    void finishNeedsTwoExistingFiles()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, accepted);
        MessageRecorder rec;
        Wizard w;
        w.page->ui()->fld_Filename1->setText(first);
        w.page->ui()->fld_Filename2->setText(second);
        QCOMPARE(w.finish(), accepted);
        // The paths are taken also when the check fails.
        QCOMPARE(w.page->firstPath(), first);
        QCOMPARE(w.page->secondPath(), second);
        QCOMPARE(rec.texts(), accepted ? QStringList() : QStringList{kMissing});
        if (!accepted) {
            // Corrected, a second Finish reads both edits again.
            w.page->ui()->fld_Filename1->setText(m_second);
            w.page->ui()->fld_Filename2->setText(m_first);
            QVERIFY(w.finish());
            QCOMPARE(w.page->firstPath(), m_second);
            QCOMPARE(w.page->secondPath(), m_first);
        }
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestDlgCoupleReturn tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    Q_UNUSED(app)
    return rc;
}
#include "tst_dlgcouplereturn.moc"
