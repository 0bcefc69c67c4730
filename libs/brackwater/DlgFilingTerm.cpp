#include "DlgFilingTerm.h"

#include <QPushButton>

#include "TemplateFiller.h"
#include "ui_DlgFilingTerm.h"

namespace {
// Selectable by mouse, links reachable by mouse and keyboard.
const Qt::TextInteractionFlags kLinkFlags(13);
} // namespace

DlgFilingTerm::DlgFilingTerm(int refile, QWidget *parent)
    : QDialog(parent), m_refile(refile), m_ui(new Ui::DlgFilingTerm)
{
    m_ui->setupUi(this);
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete m_ui;
}

void DlgFilingTerm::setTerms(const QString &agreeText, const QString &link, const QString &title,
                             const QString &termsResource)
{
    setWindowTitle(title);
    // The address comes from the agency's answer: escaped, it cannot add
    // markup of its own.
    const QString escaped = link.toHtmlEscaped();
    m_ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped, escaped));
    m_ui->lblLink->setTextFormat(Qt::RichText);
    m_ui->lblLink->setTextInteractionFlags(kLinkFlags);
    m_ui->lblLink->setOpenExternalLinks(true);

    QString terms;
    loadFileToQString(termsResource, terms, 64);
    m_ui->fld_term->setHtml(terms);
    m_ui->fld_term->setProperty("openExternalLinks", true);
    m_ui->fld_term->setTextInteractionFlags(kLinkFlags);
    m_ui->lblAgree->setText(agreeText);
}

void DlgFilingTerm::setLabels(const QString &header1, const QString &header2)
{
    if (!header1.isEmpty())
        m_ui->lblHeader1->setText(header1);
    if (!header2.isEmpty())
        m_ui->lblHeader2->setText(header2);
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton *button)
{
    if (button == m_ui->buttonBox->button(QDialogButtonBox::Cancel))
        reject();
    else if (button == m_ui->buttonBox->button(QDialogButtonBox::Ok) && m_ui->fld_bAgree->checkState() == Qt::Checked)
        accept();
}
