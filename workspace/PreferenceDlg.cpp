#include "PreferenceDlg.h"
#include "ui_PreferenceDlg.h"

#include <QDir>

#include "BwChoosers.h"
#include "CT1AppConfig.h"
#include "TabWndApp.h"

namespace {
// Checks the radio of a contact value: 0 the preparer, 1 the taxpayer, any
// other value neither.
void showContact(int value, QRadioButton *preparer, QRadioButton *taxpayer)
{
    preparer->setChecked(value == 0);
    taxpayer->setChecked(value == 1);
}

void readContact(int &value, const QRadioButton *preparer, const QRadioButton *taxpayer)
{
    if (preparer->isChecked())
        value = 0;
    else if (taxpayer->isChecked())
        value = 1;
}

void browseInto(QWidget *parent, QLineEdit *edit)
{
    const QString folder =
        bwExistingDirectory(parent, PreferenceDlg::tr("Select Folder (need write access)"), edit->text());
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}
} // namespace

PreferenceDlg::PreferenceDlg(QWidget *parent) : QDialog(parent), m_ui(new Ui::PreferenceDlg)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Preference"));
    Ui::PreferenceDlg &u = *m_ui;
    const CT1AppConfig &c = TabWndApp::instance()->config();

    // The service's own domain, as the configuration names it.
    QString domain = c.InkvaultProductionHost;
    if (domain.isEmpty())
        domain = QStringLiteral("Inkvault");
    const QString address = QStringLiteral("https://") + domain;
    u.tabWidget->setTabText(u.tabWidget->indexOf(u.tabInkvault), domain);
    u.label_33->setText(QStringLiteral("<b>") + tr("E-Signature/E-Delivery/Filing Report Integration, by ")
                        + address.toHtmlEscaped() + QStringLiteral("</b>"));
    u.label_27->setText(tr("User Email/Password are login credentials for ") + domain + QStringLiteral(":"));
    u.chkFilingReport->setText(tr("Enable filing report to ") + domain
                               + tr(", you can easily search filing records later."));
    const QString linkStyle = QStringLiteral("<span style=\"color:blue; text-decoration:underline;\">%1</span>");
    u.label_30->setText(linkStyle.arg(address.toHtmlEscaped()));
    u.lblHelpLink->setText(
        linkStyle.arg((QStringLiteral("https://") + QString(c.WrenfoldWebServer) + QStringLiteral("/faq/index.php"))
                          .toHtmlEscaped()));

    u.edtFolderRetFiles->setText(c.RetPath);
    u.edtFolderPdfFiles->setText(c.RetPdfPath);
    u.chkPdfSavedWithRet->setChecked(c.PdfPathSameAsRet != 0);

    u.edtBusiName->setText(c.BusinessName);
    u.edtStreetAddr->setText(c.BusinessAddr);
    u.edtCity->setText(c.BusinessCity);
    u.edtProv->setText(c.BusinessProv);
    u.edtPostcode->setText(c.BusinessPostcode);
    u.edtPhone->setText(c.BusinessPhone);
    u.edtEFilerID->setText(c.BusinessEFileNum);
    u.edtEFilerPswd->setText(c.BusinessEFilePassword);
    u.edtDiscounterID->setText(c.DiscounterCode);

    showContact(c.PreAssessment, u.rdoPreAssessPreparer, u.rdoPreAssessTaxPayer);
    showContact(c.PostAssessment, u.rdoPostAssessPreparer, u.rdoPostAssessTaxPayer);

    u.chkInclClientLetter->setChecked(c.PrntClientLetter != 0);
    u.chkSaveBakFile->setChecked(c.SaveBackup != 0);
    u.chkFilingReport->setChecked(c.FilingReport);
    u.chkCustomizedClientLetter->setChecked(c.CustomizedClientLetter);

    u.edtFromEmail->setText(c.InkvaultFromEmail);
    u.edtUserEmail->setText(c.InkvaultEmail);
    u.edtUserPswd->setText(c.InkvaultPswd);
}

PreferenceDlg::~PreferenceDlg()
{
    delete m_ui;
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    browseInto(this, m_ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    browseInto(this, m_ui->edtFolderPdfFiles);
}

void PreferenceDlg::on_btnApply_clicked()
{
    Ui::PreferenceDlg &u = *m_ui;
    TabWndApp *app = TabWndApp::instance();
    CT1AppConfig &c = app->config();

    c.RetPath = u.edtFolderRetFiles->text();
    c.RetPdfPath = u.edtFolderPdfFiles->text();
    c.PdfPathSameAsRet = u.chkPdfSavedWithRet->isChecked() ? 1 : 0;

    c.BusinessName = u.edtBusiName->text();
    c.BusinessAddr = u.edtStreetAddr->text();
    c.BusinessCity = u.edtCity->text();
    c.BusinessProv = u.edtProv->text();
    c.BusinessPostcode = u.edtPostcode->text();
    c.BusinessPhone = u.edtPhone->text();
    c.BusinessEFileNum = u.edtEFilerID->text();
    c.BusinessEFilePassword = u.edtEFilerPswd->text();
    c.DiscounterCode = u.edtDiscounterID->text();

    readContact(c.PreAssessment, u.rdoPreAssessPreparer, u.rdoPreAssessTaxPayer);
    readContact(c.PostAssessment, u.rdoPostAssessPreparer, u.rdoPostAssessTaxPayer);

    c.PrntClientLetter = u.chkInclClientLetter->isChecked() ? 1 : 0;
    c.SaveBackup = u.chkSaveBakFile->isChecked() ? 1 : 0;
    c.FilingReport = u.chkFilingReport->isChecked();
    c.CustomizedClientLetter = u.chkCustomizedClientLetter->isChecked();

    c.InkvaultEmail = u.edtUserEmail->text();
    c.InkvaultPswd = u.edtUserPswd->text();
    c.InkvaultFromEmail = u.edtFromEmail->text();

    app->saveSettings();
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}
