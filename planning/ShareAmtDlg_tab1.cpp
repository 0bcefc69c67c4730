#include "ShareAmtDlg_tab1.h"
#include "ui_ShareAmtDlg_tab1.h"

#include <QRegularExpressionValidator>

#include "DataShareAmtDlg.h"
#include "DoubleLineEdit.h"
#include "FamilyTaxData.h"
#include "PersonValueId.h"

ShareAmtDlg_tab1::ShareAmtDlg_tab1(CWSBaseData *amounts, FamilyTaxData *family, QWidget *parent)
    : PpgWizardPage(amounts, nullptr, parent), m_ui(new Ui::ShareAmtDlg_tab1), m_family(family)
{
    m_ui->setupUi(this);
}

ShareAmtDlg_tab1::~ShareAmtDlg_tab1()
{
    delete m_ui;
}

void ShareAmtDlg_tab1::showEvent(QShowEvent *event)
{
    // The page is bound before its first show by the wizard; shown on its
    // own it binds here, as the base would.
    ensureBound();
    Q_UNUSED(event);
    if (!m_family)
        return;
    CString name;
    if (IndividualTaxData *self = m_family->self()) {
        self->getStringValue(VALUE_FULL_NAME, name);
        m_ui->FullName1->setText(name);
    }
    name.clear();
    if (IndividualTaxData *spouse = m_family->spouse()) {
        spouse->getStringValue(VALUE_FULL_NAME, name);
        m_ui->FullName2->setText(name);
    }
}

bool ShareAmtDlg_tab1::validatePage()
{
    return true;
}

void ShareAmtDlg_tab1::bindFields()
{
    auto *d = static_cast<DataShareAmtDlg *>(fieldSet());
    if (!d)
        return;
    // A shareable amount is 0 or more: a negative one would move income
    // toward the spouse who already earns more.
    auto *noMinus = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^-]*")), this);
    for (CField *f : d->fields()) {
        auto *amount = static_cast<CFloatField *>(f);
        const QString name = f->name();
        if (name.endsWith(QLatin1String("_Claimed")) || name.startsWith(QLatin1String("fld_Pension"))) {
            bindAmountShown(name, amount);
        } else if (DoubleLineEdit *edit = bindAmountEdit(name, amount)) {
            edit->setValidator(noMinus);
        }
    }
}
