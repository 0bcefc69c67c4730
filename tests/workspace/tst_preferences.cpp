// The preferences dialog: every setting shown and applied (and stored at
// once), the contact radios' unset value, Cancel, the folder choosers, the
// masked edits and the tab the dialog opens on.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "CT1AppConfig.h"
#include "PreferenceDlg.h"
#include "ScriptedChoosers.h"
#include "TabWndApp.h"
#include "ui_PreferenceDlg.h"

namespace {
CT1AppConfig &cfg()
{
    return TabWndApp::instance()->config();
}

// A setting by its row name, read and written as a variant.
struct Setting
{
    std::function<QVariant()> get;
    std::function<void(const QVariant &)> set;
};

Setting text(CString CT1AppConfig::*m)
{
    return {[m] { return QVariant(QString(cfg().*m)); }, [m](const QVariant &v) { cfg().*m = v.toString(); }};
}
Setting number(int CT1AppConfig::*m)
{
    return {[m] { return QVariant(cfg().*m); }, [m](const QVariant &v) { cfg().*m = v.toInt(); }};
}
Setting flag(bool CT1AppConfig::*m)
{
    return {[m] { return QVariant(int(cfg().*m)); }, [m](const QVariant &v) { cfg().*m = v.toInt() != 0; }};
}

QMap<QString, Setting> settings()
{
    return {{"RetPath", text(&CT1AppConfig::RetPath)},
            {"RetPdfPath", text(&CT1AppConfig::RetPdfPath)},
            {"PdfPathSameAsRet", number(&CT1AppConfig::PdfPathSameAsRet)},
            {"BusinessName", text(&CT1AppConfig::BusinessName)},
            {"BusinessAddr", text(&CT1AppConfig::BusinessAddr)},
            {"BusinessCity", text(&CT1AppConfig::BusinessCity)},
            {"BusinessProv", text(&CT1AppConfig::BusinessProv)},
            {"BusinessPostcode", text(&CT1AppConfig::BusinessPostcode)},
            {"BusinessPhone", text(&CT1AppConfig::BusinessPhone)},
            {"BusinessEFileNum", text(&CT1AppConfig::BusinessEFileNum)},
            {"BusinessEFilePassword", text(&CT1AppConfig::BusinessEFilePassword)},
            {"DiscounterCode", text(&CT1AppConfig::DiscounterCode)},
            {"PreAssessment", number(&CT1AppConfig::PreAssessment)},
            {"PostAssessment", number(&CT1AppConfig::PostAssessment)},
            {"PrntClientLetter", number(&CT1AppConfig::PrntClientLetter)},
            {"SaveBackup", number(&CT1AppConfig::SaveBackup)},
            {"FilingReport", flag(&CT1AppConfig::FilingReport)},
            {"CustomizedClientLetter", flag(&CT1AppConfig::CustomizedClientLetter)},
            {"InkvaultEmail", text(&CT1AppConfig::InkvaultEmail)},
            {"InkvaultPswd", text(&CT1AppConfig::InkvaultPswd)},
            {"InkvaultFromEmail", text(&CT1AppConfig::InkvaultFromEmail)}};
}

QVariantMap snapshot()
{
    QVariantMap out;
    const auto all = settings();
    for (auto it = all.begin(); it != all.end(); ++it)
        out[it.key()] = it.value().get();
    return out;
}

QList<QStringList> configRows()
{
    QList<QStringList> out;
    QSqlQuery q(QSqlDatabase::database());
    q.exec("select id, name, value from tb_config order by id");
    while (q.next())
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return out;
}

QString lastRow(const QString &name)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare("select value from tb_config where name=:n order by id desc limit 1");
    q.bindValue(":n", name);
    q.exec();
    return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// Shows a value in a widget the way a user would leave it.
void enter(PreferenceDlg &dlg, const QString &widget, const QVariant &value)
{
    QWidget *w = dlg.findChild<QWidget *>(widget);
    QVERIFY2(w, qPrintable(widget));
    if (auto *le = qobject_cast<QLineEdit *>(w))
        le->setText(value.toString());
    else if (auto *cb = qobject_cast<QCheckBox *>(w))
        cb->setChecked(value.toBool());
    else if (auto *rb = qobject_cast<QRadioButton *>(w))
        rb->setChecked(true);
}

QVariant shown(PreferenceDlg &dlg, const QString &widget)
{
    QWidget *w = dlg.findChild<QWidget *>(widget);
    if (auto *le = qobject_cast<QLineEdit *>(w))
        return le->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->isChecked();
    return QVariant();
}
} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(TabWndApp::instance()->initialize(), 0); }

    void fillAndApply_data()
    {
        // widget, row, the setting before, what the widget shows for it, what
        // is entered, the setting after Apply.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("shows");
        QTest::addColumn<QVariant>("entered");
        QTest::addColumn<QVariant>("after");
        auto textRow = [](const char *widget, const char *row) {
            QTest::newRow(row) << widget << row << QVariant("old " + QString(row)) << QVariant("old " + QString(row))
                               << QVariant("new " + QString(row)) << QVariant("new " + QString(row));
        };
        textRow("edtFolderRetFiles", "RetPath");
        textRow("edtFolderPdfFiles", "RetPdfPath");
        textRow("edtBusiName", "BusinessName");
        textRow("edtStreetAddr", "BusinessAddr");
        textRow("edtCity", "BusinessCity");
        textRow("edtProv", "BusinessProv");
        textRow("edtPostcode", "BusinessPostcode");
        textRow("edtPhone", "BusinessPhone");
        textRow("edtEFilerID", "BusinessEFileNum");
        textRow("edtEFilerPswd", "BusinessEFilePassword");
        textRow("edtDiscounterID", "DiscounterCode");
        textRow("edtUserEmail", "InkvaultEmail");
        textRow("edtUserPswd", "InkvaultPswd");
        textRow("edtFromEmail", "InkvaultFromEmail");
        // Flags: any non-zero value checks the box; Apply stores 1 or 0.
        QTest::newRow("PdfPathSameAsRet")
            << "chkPdfSavedWithRet"
            << "PdfPathSameAsRet" << QVariant(7) << QVariant(true) << QVariant(false) << QVariant(0);
        QTest::newRow("PrntClientLetter")
            << "chkInclClientLetter"
            << "PrntClientLetter" << QVariant(0) << QVariant(false) << QVariant(true) << QVariant(1);
        QTest::newRow("SaveBackup") << "chkSaveBakFile"
                                    << "SaveBackup" << QVariant(2) << QVariant(true) << QVariant(false) << QVariant(0);
        QTest::newRow("FilingReport") << "chkFilingReport"
                                      << "FilingReport" << QVariant(0) << QVariant(false) << QVariant(true)
                                      << QVariant(1);
        QTest::newRow("CustomizedClientLetter")
            << "chkCustomizedClientLetter"
            << "CustomizedClientLetter" << QVariant(1) << QVariant(true) << QVariant(false) << QVariant(0);
        // Contacts: 0 the preparer's radio, 1 the taxpayer's.
        QTest::newRow("PreAssessment") << "rdoPreAssessTaxPayer"
                                       << "PreAssessment" << QVariant(0) << QVariant(false) << QVariant(true)
                                       << QVariant(1);
        QTest::newRow("PostAssessment") << "rdoPostAssessPreparer"
                                        << "PostAssessment" << QVariant(1) << QVariant(false) << QVariant(true)
                                        << QVariant(0);
    }

    void fillAndApply()
    {
        QFETCH(QString, widget);
        QFETCH(QString, row);
        QFETCH(QVariant, before);
        QFETCH(QVariant, shows);
        QFETCH(QVariant, entered);
        QFETCH(QVariant, after);
        const auto all = settings();
        all[row].set(before);
        const QVariantMap others = snapshot();
        PreferenceDlg dlg;
        QCOMPARE(shown(dlg, widget), shows);
        enter(dlg, widget, entered);
        dlg.ui()->btnApply->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(all[row].get().toString(), after.toString());
        QVariantMap now = snapshot();
        now.remove(row);
        QVariantMap rest = others;
        rest.remove(row);
        QCOMPARE(now, rest);
        // Stored at once; password rows are kept protected, not as typed.
        if (!row.endsWith("Pswd") && !row.endsWith("Password"))
            QCOMPARE(lastRow(row), after.toString());
    }

    void unsetContactsStayUnset()
    {
        cfg().PreAssessment = -1;
        cfg().PostAssessment = -1;
        PreferenceDlg dlg;
        for (auto *rb : {dlg.ui()->rdoPreAssessPreparer, dlg.ui()->rdoPreAssessTaxPayer,
                         dlg.ui()->rdoPostAssessPreparer, dlg.ui()->rdoPostAssessTaxPayer})
            QVERIFY(!rb->isChecked());
        dlg.ui()->btnApply->click();
        QCOMPARE(cfg().PreAssessment, -1);
        QCOMPARE(cfg().PostAssessment, -1);
        QCOMPARE(lastRow("PreAssessment"), QStringLiteral("-1"));
    }

    void cancelLeavesEverything()
    {
        PreferenceDlg first;
        first.ui()->btnApply->click(); // every row exists
        const QVariantMap settingsBefore = snapshot();
        const QList<QStringList> rowsBefore = configRows();
        PreferenceDlg dlg;
        const auto edits = dlg.findChildren<QLineEdit *>();
        for (QLineEdit *le : edits)
            le->setText("changed");
        for (QCheckBox *cb : dlg.findChildren<QCheckBox *>())
            cb->toggle();
        dlg.ui()->rdoPreAssessTaxPayer->setChecked(true);
        ScriptedChoosers choosers;
        choosers.queuePath("/picked/elsewhere");
        dlg.ui()->btnBrowseRetFilesFolder->click();
        dlg.ui()->btnCancel->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(snapshot(), settingsBefore);
        QCOMPARE(configRows(), rowsBefore);
    }

    void folderChoosers()
    {
        cfg().RetPath = "/start/returns";
        cfg().RetPdfPath = "/start/pdf";
        PreferenceDlg dlg;
        ScriptedChoosers choosers;
        choosers.queuePath("/picked/returns");
        dlg.ui()->btnBrowseRetFilesFolder->click();
        // Nothing queued: cancelled, the edit keeps its text.
        dlg.ui()->btnBrowsePdfFilesFolder->click();
        QCOMPARE(dlg.ui()->edtFolderRetFiles->text(), QStringLiteral("/picked/returns"));
        QCOMPARE(dlg.ui()->edtFolderPdfFiles->text(), QStringLiteral("/start/pdf"));
        QCOMPARE(choosers.calls(), (QStringList{"dir", "dir"}));
        QCOMPARE(choosers.startFolders(), (QStringList{"/start/returns", "/start/pdf"}));
    }

    void formShape()
    {
        PreferenceDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Preference"));
        QTabWidget *tabs = dlg.ui()->tabWidget;
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Folder settings"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Tax preparer info."));
        QCOMPARE(tabs->currentWidget(), dlg.ui()->tabInkvault);
        // Passwords show while typed, masked otherwise.
        QCOMPARE(dlg.ui()->edtEFilerPswd->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(dlg.ui()->edtUserPswd->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(dlg.ui()->edtUserEmail->echoMode(), QLineEdit::Normal);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestPreferences tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    Q_UNUSED(app)
    return rc;
}
#include "tst_preferences.moc"
