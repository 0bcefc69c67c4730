// The print option dialog and the after-print dialog: what reaches the
// run's print choices and their option bits, and when the receiver's
// e-mail is accepted.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QtTest>

#include "DlgInkvaultAfterPrint.h"
#include "DlgPrintOption_Info.h"
#include "MessageRecorder.h"
#include "PrintChoices.h"
#include "StyledCheckBox.h"
#include "TabWndApp.h"
#include "ui_DlgInkvaultAfterPrint.h"
#include "ui_DlgPrintOption_Info.h"

class TestPrintDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { PrintChoices::instance() = PrintChoices(); }

    // The option bits: both client-letter bits together, invoice and full
    // S.I.N. on their own; condensed and current-form-only set none.
    void optionFlags_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("invoice");
        QTest::addColumn<int>("fullSin");
        QTest::addColumn<int>("flags");
        QTest::newRow("none") << 0 << 0 << 0 << 0;
        QTest::newRow("letter") << 1 << 0 << 0 << 0x24;
        QTest::newRow("invoice") << 0 << 1 << 0 << 0x08;
        QTest::newRow("full sin") << 0 << 0 << 1 << 0x10;
        QTest::newRow("all") << 1 << 1 << 1 << 0x3C;
    }
    void optionFlags()
    {
        QFETCH(int, letter);
        QFETCH(int, invoice);
        QFETCH(int, fullSin);
        QFETCH(int, flags);
        PrintChoices c;
        c.condensed = 1;
        c.currentFormOnly = 1;
        c.clientLetter = letter;
        c.invoice = invoice;
        c.fullSin = fullSin;
        QCOMPARE(c.optionFlags(), flags);
    }

    // The form: the human-readable print chosen, the Engagement Cover shown
    // but not reaching the choices, the two StyledCheckBox options.
    void optionDialogStartsOnClientCopy()
    {
        TabWndApp::instance()->config().PrntClientLetter = 0;
        DlgPrintOption_Info dlg(true, nullptr);
        QCOMPARE(dlg.objectName(), QString("DlgPrintOption_Info"));
        QCOMPARE(dlg.windowTitle(), QString("Print Options"));
        QVERIFY(dlg.ui()->fld_PrintOption_0->isChecked());
        QVERIFY(dlg.ui()->fld_PrintOption_1->isEnabled());
        QVERIFY(dlg.ui()->btnPrint->isDefault());
        QVERIFY(!dlg.ui()->fld_ClientLetter->isChecked());
        QVERIFY(qobject_cast<StyledCheckBox *>(dlg.ui()->fld_FullSIN));
        QVERIFY(qobject_cast<StyledCheckBox *>(dlg.ui()->fld_Invoice));
        QCOMPARE(dlg.ui()->fld_PrintOption->buttons().size(), 2);
    }

    void optionDialogWithoutCondensed()
    {
        DlgPrintOption_Info dlg(false, nullptr);
        QVERIFY(!dlg.ui()->fld_PrintOption_1->isEnabled());
        QCOMPARE(dlg.ui()->fld_PrintOption_1->text(), QString("Condensed print, not applicable"));
    }

    // The setting only starts the box; the user's choice is what is kept.
    void clientLetterFollowsSettingThenUser_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("stored");
        QTest::newRow("off, left") << 0 << false << 0;
        QTest::newRow("off, ticked") << 0 << true << 1;
        QTest::newRow("on, left") << 2 << false << 1;
        QTest::newRow("on, unticked") << 2 << true << 0;
    }
    void clientLetterFollowsSettingThenUser()
    {
        QFETCH(int, setting);
        QFETCH(bool, click);
        QFETCH(int, stored);
        TabWndApp::instance()->config().PrntClientLetter = setting;
        DlgPrintOption_Info dlg(true, nullptr);
        QCOMPARE(dlg.ui()->fld_ClientLetter->isChecked(), setting != 0);
        if (click)
            dlg.ui()->fld_ClientLetter->click();
        dlg.ui()->btnPrint->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(PrintChoices::instance().clientLetter, stored);
    }

    void printStoresEveryChoice()
    {
        TabWndApp::instance()->config().PrntClientLetter = 0;
        DlgPrintOption_Info dlg(true, nullptr);
        dlg.ui()->fld_PrintOption_1->setChecked(true);
        dlg.ui()->fld_CurFormOnly->setChecked(true);
        dlg.ui()->fld_FullSIN->setChecked(true);
        dlg.ui()->fld_Invoice->setChecked(true);
        dlg.ui()->fld_EngagementCover->setChecked(true);
        dlg.ui()->btnPrint->click();
        const PrintChoices &c = PrintChoices::instance();
        QCOMPARE(c.condensed, 1);
        QCOMPARE(c.currentFormOnly, 1);
        QCOMPARE(c.clientLetter, 0);
        QCOMPARE(c.fullSin, 1);
        QCOMPARE(c.invoice, 1);
        QCOMPARE(c.optionFlags(), 0x18);
    }

    void cancelLeavesChoices()
    {
        PrintChoices::instance().invoice = 1;
        PrintChoices::instance().fullSin = 1;
        DlgPrintOption_Info dlg(true, nullptr);
        dlg.ui()->fld_PrintOption_1->setChecked(true);
        dlg.ui()->fld_FullSIN->setChecked(false);
        dlg.ui()->btnCancel->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(PrintChoices::instance().condensed, 0);
        QCOMPARE(PrintChoices::instance().invoice, 1);
        QCOMPARE(PrintChoices::instance().fullSin, 1);
    }

    // ---- after-print dialog

    // The link shows what it opens, markup in the path included.
    void afterPrintLinkAndButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("okText");
        QTest::newRow("e-delivery") << 1 << "E-Delivery";
        QTest::newRow("e-signature") << 0 << "Request E-Signature";
    }
    void afterPrintLinkAndButtons()
    {
        QFETCH(int, mode);
        QFETCH(QString, okText);
        const QString link = QStringLiteral("file:///tmp/a&b <c>/Jane.pdf");
        DlgInkvaultAfterPrint dlg(mode, link, QStringLiteral("jane@example.com"), nullptr);
        QLabel *label = dlg.ui()->lblFileLink;
        QVERIFY(label->openExternalLinks());
        QTextDocument doc;
        doc.setHtml(label->text());
        QCOMPARE(doc.toPlainText(), link);
        QVERIFY(label->text().contains(QStringLiteral("href=\"%1\"").arg(link.toHtmlEscaped())));
        QCOMPARE(dlg.ui()->edtToEmail->text(), QString("jane@example.com"));
        QDialogButtonBox *box = dlg.ui()->buttonBox;
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), okText);
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QString("Close"));
        QVERIFY(box->button(QDialogButtonBox::Cancel)->isDefault());
        QCOMPARE(dlg.ui()->lblDelivery->isVisibleTo(&dlg), mode != 0);
        QCOMPARE(dlg.ui()->lblSignature->isVisibleTo(&dlg), mode == 0);
    }

    void afterPrintAcceptsOnlyValidEmail_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("valid") << "jane@example.com" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no domain") << "jane@" << false;
        QTest::newRow("identification text") << "X123" << false;
    }
    void afterPrintAcceptsOnlyValidEmail()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        MessageRecorder rec;
        DlgInkvaultAfterPrint dlg(1, QStringLiteral("file:///tmp/x.pdf"), QStringLiteral("old@example.com"), nullptr);
        dlg.ui()->edtToEmail->setText(email);
        dlg.ui()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        QCOMPARE(dlg.receiverEmail(), email);
        if (accepted) {
            QVERIFY(rec.isEmpty());
        } else {
            QCOMPARE(rec.count(MessageRecorder::Warning), 1);
            QCOMPARE(rec.last().title, QString("Warnings"));
            QCOMPARE(rec.last().text, QString("Please make sure receiver's email is not empty and valid."));
        }
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestPrintDialogs tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app)
    return rc;
}
#include "tst_printdialogs.moc"
