#include "DlgChangeProv_tab1.h"
#include "ui_DlgChangeProv_tab1.h"

#include "DataDlgChangeProv.h"
#include "TabWndApp.h"
#include "TaxEnums.h"

DlgChangeProv_tab1::DlgChangeProv_tab1(DataDlgChangeProv *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), m_ui(new Ui::DlgChangeProv_tab1)
{
    m_ui->setupUi(this);
}

DlgChangeProv_tab1::~DlgChangeProv_tab1()
{
    delete m_ui;
}

DataDlgChangeProv *DlgChangeProv_tab1::data() const
{
    return static_cast<DataDlgChangeProv *>(fieldSet());
}

void DlgChangeProv_tab1::setReturnContext(bool showsTaxpayer, bool coupled)
{
    m_showsTaxpayer = showsTaxpayer;
    m_coupled = coupled;
}

void DlgChangeProv_tab1::bindFields()
{
    DataDlgChangeProv *d = data();
    // Filled first, so the field's value finds its item when the page is filled.
    m_ui->fld_NewTaxProv->LoadProvs();
    bindComboBox(QStringLiteral("fld_NewTaxProv"), &d->fld_NewTaxProv);
    bindRadioGroup(QStringLiteral("fld_ChgBoth"), &d->fld_ChgBoth);
}

bool DlgChangeProv_tab1::validatePage()
{
    PutDataToDoc();
    const DataDlgChangeProv *d = data();
    const int code = d->fld_NewTaxProv.get();
    if (code <= 0)
        return false;
    // A resident province on the taxpayer's return makes a file that this
    // program refuses to read back; the spouse's return may take one.
    const bool reachesTaxpayer = m_showsTaxpayer || (m_coupled && d->fld_ChgBoth.get() == 0);
    if (code <= PROV_CODE_LAST_RESIDENT && reachesTaxpayer) {
        showInformation(tr("The taxpayer's return must keep a non-resident province. "
                           "Please choose another province."),
                        this);
        return false;
    }
    return true;
}
