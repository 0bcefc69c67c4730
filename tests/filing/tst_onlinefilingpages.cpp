// The two wizard pages around an online T1 filing: the after-NETFILE page's
// rows and links for each outcome, and the e-mail sign-up page's choice.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "DataPpgSignupEmail.h"
#include "PpgAfterNetfile_tab1.h"
#include "PpgSignupEmail_tab1.h"
#include "WizardBase.h"
#include "ui_PpgAfterNetfile_tab1.h"
#include "ui_PpgSignupEmail_tab1.h"

namespace {
const QString kSite = QStringLiteral("https://www.canada.ca/en/revenue-agency/services/");

QString link(const QString &path, const QString &text)
{
    return QStringLiteral("<a href=\"%1%2\">%3</a>").arg(kSite, path, text);
}

struct AfterWizard
{
    WizardBase wizard{nullptr, QStringLiteral("CRA Online Service")};
    PpgAfterNetfile_tab1 *page;
    AfterWizard(bool email, double balance) : page(new PpgAfterNetfile_tab1(email, balance, &wizard))
    {
        wizard.addPage(page);
        wizard.initUI(770, 540);
        wizard.show();
    }
};

struct SignupWizard
{
    DataPpgSignupEmail data;
    WizardBase wizard{nullptr, QStringLiteral("Online Email Promotion")};
    PpgSignupEmail_tab1 *page;
    SignupWizard() : page(new PpgSignupEmail_tab1(&data, &wizard))
    {
        wizard.addPage(page);
        wizard.initUI(670, 540);
        wizard.show();
    }
    bool finish()
    {
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result() == QDialog::Accepted;
    }
};
} // namespace

class TestOnlineFilingPages : public QObject
{
    Q_OBJECT

private slots:
    void afterNetfileRows_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("emailRow");
        QTest::addColumn<bool>("refundRow");
        QTest::addColumn<bool>("paymentRow");
        QTest::newRow("refund, no e-mail") << false << -120.50 << false << true << false;
        QTest::newRow("owing, e-mail") << true << 75.00 << true << false << true;
        QTest::newRow("exactly -0.01") << false << -0.01 << false << true << true;
        QTest::newRow("-0.005") << false << -0.005 << false << false << true;
        QTest::newRow("zero") << true << 0.0 << true << false << true;
    }
    void afterNetfileRows()
    {
        QFETCH(bool, email);
        QFETCH(double, balance);
        QFETCH(bool, emailRow);
        QFETCH(bool, refundRow);
        QFETCH(bool, paymentRow);
        AfterWizard w(email, balance);
        const auto *ui = w.page->ui();
        for (QLabel *l : {ui->line1_1, ui->line1_2, ui->line1_myaccount})
            QCOMPARE(l->isVisible(), emailRow);
        for (QLabel *l : {ui->line2_1, ui->line2_2, ui->line2_DirDeposit})
            QCOMPARE(l->isVisible(), refundRow);
        for (QLabel *l : {ui->line3_1, ui->line3_2, ui->line3_PayNow, ui->line3_4, ui->line3_Pay, ui->line3_6})
            QCOMPARE(l->isVisible(), paymentRow);

        if (emailRow)
            QCOMPARE(ui->line1_myaccount->text(),
                     link("e-services/e-services-individuals/account-individuals.html", "My Account"));
        else
            QCOMPARE(ui->line1_myaccount->text(), QStringLiteral("My Account."));
        if (refundRow) {
            QCOMPARE(ui->line2_DirDeposit->text(),
                     link("about-canada-revenue-agency-cra/direct-deposit.html", "Direct Deposit"));
            QVERIFY(ui->line2_DirDeposit->openExternalLinks());
            QCOMPARE(ui->line2_DirDeposit->textFormat(), Qt::RichText);
        }
        if (paymentRow) {
            QCOMPARE(ui->line3_PayNow->text(), link("make-a-payment-canada-revenue-agency.html", "Pay Now"));
            QCOMPARE(ui->line3_Pay->text(),
                     link("tax/individuals/topics/about-your-tax-return/making-payments-individuals/"
                          "payment-arrangements.html",
                          "Arrange to pay"));
            QVERIFY(ui->line3_Pay->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        }
        // Nothing to choose: Finish always completes.
        w.wizard.button(QWizard::FinishButton)->click();
        QCOMPARE(w.wizard.result(), int(QDialog::Accepted));
    }

    void signupNeedsAChoice()
    {
        SignupWizard w;
        QCOMPARE(w.data.adjustData(), 0);
        QCOMPARE(w.data.fld_signup.get(), -1);
        QVERIFY(!w.finish());
        QVERIFY(w.wizard.isVisible());
        QCOMPARE(w.data.fld_signup.get(), -1);
    }

    void signupStoresTheLastChoice_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("stored");
        QTest::newRow("sign me up") << QList<int>{0} << 0;
        QTest::newRow("not now") << QList<int>{1} << 1;
        QTest::newRow("switched to not now") << QList<int>{0, 1} << 1;
        QTest::newRow("switched back") << QList<int>{1, 0} << 0;
    }
    void signupStoresTheLastChoice()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, stored);
        SignupWizard w;
        for (int id : clicks)
            (id == 0 ? w.page->ui()->fld_signup_0 : w.page->ui()->fld_signup_1)->click();
        QVERIFY(w.finish());
        QCOMPARE(w.data.fld_signup.get(), stored);
    }
};

QTEST_MAIN(TestOnlineFilingPages)
#include "tst_onlinefilingpages.moc"
