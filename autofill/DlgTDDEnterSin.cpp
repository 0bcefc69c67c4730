#include "DlgTDDEnterSin.h"

#include "BwUtils.h"
#include "TabWndApp.h"
#include "TddSinList.h"
#include "ui_DlgTDDEnterSin.h"

DlgTDDEnterSin::DlgTDDEnterSin(TddSinList *sins, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DlgTDDEnterSin), m_sins(sins)
{
    m_ui->setupUi(this);
    m_fields = {m_ui->edtSin01, m_ui->edtSin02, m_ui->edtSin03, m_ui->edtSin04, m_ui->edtSin05,
                m_ui->edtSin06, m_ui->edtSin07, m_ui->edtSin08, m_ui->edtSin09, m_ui->edtSin10};
    if (m_sins)
        for (int i = 0; i < m_sins->size() && i < m_fields.size(); ++i)
            m_fields[i]->setText(QString::fromUtf8(m_sins->at(i)));
}

DlgTDDEnterSin::~DlgTDDEnterSin()
{
    delete m_ui;
}

void DlgTDDEnterSin::accept()
{
    if (!m_sins)
        return;
    m_sins->clear();
    for (QLineEdit *field : m_fields) {
        const QString text = field->text();
        if (text.isEmpty())
            continue;
        const QByteArray sin = text.toUtf8();
        if (!CheckSIN(sin)) {
            showInformation(tr("The S.I.N (%1) entered is invalid!").arg(text));
            return;
        }
        m_sins->append(sin);
    }
    QDialog::accept();
}
