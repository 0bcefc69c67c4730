#include "PpgAfterNetfile_tab1.h"
#include "ui_PpgAfterNetfile_tab1.h"

#include "ReturnReview.h"

namespace {

const char kMyAccountPath[] = "/en/revenue-agency/services/e-services/e-services-individuals/account-individuals.html";
const char kDirectDepositPath[] = "/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html";
const char kPaymentPath[] = "/en/revenue-agency/services/make-a-payment-canada-revenue-agency.html";
const char kArrangementsPath[] = "/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/"
                                 "making-payments-individuals/payment-arrangements.html";

void setLink(QLabel *label, const char *path, const QString &text)
{
    label->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(kAgencyWebSite) + QLatin1String(path), text));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(true);
}

} // namespace

PpgAfterNetfile_tab1::PpgAfterNetfile_tab1(bool withEmail, double returnBalance, QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent), hasEmail(withEmail), balance(returnBalance),
      m_ui(new Ui::PpgAfterNetfile_tab1)
{
    m_ui->setupUi(this);
}

PpgAfterNetfile_tab1::~PpgAfterNetfile_tab1()
{
    delete m_ui;
}

bool PpgAfterNetfile_tab1::validatePage()
{
    return true;
}

void PpgAfterNetfile_tab1::bindFields()
{
    for (QWidget *w : {m_ui->line1_1, m_ui->line1_2, m_ui->line1_myaccount})
        w->setVisible(hasEmail);
    if (hasEmail)
        setLink(m_ui->line1_myaccount, kMyAccountPath, QStringLiteral("My Account"));

    // Both limits include -0.01, so a balance of exactly -0.01 shows both rows.
    const bool refund = balance <= -0.01;
    for (QWidget *w : {m_ui->line2_1, m_ui->line2_2, m_ui->line2_DirDeposit})
        w->setVisible(refund);
    if (refund)
        setLink(m_ui->line2_DirDeposit, kDirectDepositPath, QStringLiteral("Direct Deposit"));

    const bool payment = balance >= -0.01;
    for (QWidget *w : {m_ui->line3_1, m_ui->line3_2, m_ui->line3_PayNow, m_ui->line3_4, m_ui->line3_Pay, m_ui->line3_6})
        w->setVisible(payment);
    if (payment) {
        setLink(m_ui->line3_PayNow, kPaymentPath, QStringLiteral("Pay Now"));
        setLink(m_ui->line3_Pay, kArrangementsPath, QStringLiteral("Arrange to pay"));
    }
}
