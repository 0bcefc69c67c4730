#include "DlgDeCoupleReturn.h"
#include "ui_DlgDeCoupleReturn.h"

#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TabWndApp.h"
#include "TaxEnums.h"

namespace {
// Province codes 1 to 13 are the resident ones; the taxpayer's return of
// this program must keep a non-resident code, or it could not be read back.
bool isResidentProvince(int code)
{
    return code >= 1 && code <= PROV_CODE_LAST_RESIDENT;
}
} // namespace

DlgDeCoupleReturn::DlgDeCoupleReturn(FamilyTaxData *family, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DlgDeCoupleReturn), m_family(family)
{
    m_ui->setupUi(this);
    CString selfName;
    CString spouseName;
    m_family->self()->getStringValue(VALUE_FULL_NAME, selfName);
    m_family->spouse()->getStringValue(VALUE_FULL_NAME, spouseName);
    m_ui->comboBox->addItem(selfName);
    m_ui->comboBox->addItem(spouseName);
    m_ui->comboBox->setCurrentIndex(0);
}

DlgDeCoupleReturn::~DlgDeCoupleReturn()
{
    delete m_dropped;
    delete m_ui;
}

IndividualTaxData *DlgDeCoupleReturn::takeDroppedPerson()
{
    IndividualTaxData *p = m_dropped;
    m_dropped = nullptr;
    return p;
}

void DlgDeCoupleReturn::on_buttonBox_accepted()
{
    const bool keepSpouse = m_ui->comboBox->currentIndex() == 1;
    if (keepSpouse && isResidentProvince(m_family->spouse()->province())) {
        showInformation(tr("The taxpayer's return must keep a non-resident province. "
                           "Please choose another province."),
                        this);
        return;
    }
    // Either person taken out goes as a whole (not emptied in place), so its
    // forms outlive the pages that may still show them.
    delete m_dropped;
    m_dropped = m_family->takeOutPerson(keepSpouse);
    m_family->self()->setCoupledReturn(false);
    m_family->setCurrentPerson(FamilyTaxData::kSelf);
    accept();
}
