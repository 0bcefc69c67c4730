#include "DlgTDDMain.h"

#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QUrl>
#include <tinyxml.h>

#include "AFR_Data.h"
#include "AFR_Message.h"
#include "AFR_Option.h"
#include "BwChoosers.h"
#include "BwUtils.h"
#include "BwWaitCursor.h"
#include "DataAFR.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDProgressWait.h"
#include "DownloadStore.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "TDDDataEntriesModel.h"
#include "TDDDataEntry.h"
#include "TDDTaxDataOnePerson.h"
#include "TabWndApp.h"
#include "TddReturnView.h"
#include "TddSinList.h"
#include "WizardBase.h"
#include "ui_DlgTDDMain.h"

namespace {
// A notice that came without a page is stored as its message.
bool isNoticeMessage(const QString &page)
{
    return page.startsWith(QLatin1String("For "));
}
} // namespace

DlgTDDMain::DlgTDDMain(int kind, QSqlDatabase *db, const CString &personSin, FamilyTaxData *family, TddReturnView *view,
                       QWidget *parent)
    : QDialog(parent), m_model(new TDDDataEntriesModel(this)), m_proxy(new QSortFilterProxyModel(this)),
      m_personSin(personSin), m_db(db), m_kind(static_cast<short>(kind)), m_family(family), m_view(view),
      m_ui(new Ui::DlgTDDMain)
{
    m_ui->setupUi(this);
    if (m_kind == 2)
        setWindowTitle(tr("Express Notice of Assessment"));
    m_ui->tableView->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color:cyan; font-weight:bold; height:22;}"));
}

DlgTDDMain::~DlgTDDMain()
{
    delete m_ui;
}

void DlgTDDMain::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reloadRecords();
    m_proxy->setSourceModel(m_model);
    m_ui->tableView->setModel(m_proxy);
    m_ui->tableView->setColumnWidth(0, 120);
    m_ui->tableView->setColumnWidth(1, 260);
    m_ui->tableView->setColumnWidth(2, 50);
}

namespace {
int loadRecords(QSqlDatabase *db, DownloadStore::Kind kind, TDDDataEntriesModel *model)
{
    if (!db)
        return 0;
    const QVector<DownloadStore::Record> records = DownloadStore(*db).records(kind);
    for (const DownloadStore::Record &r : records)
        model->appendEntry(new TDDDataEntry(r.id, r.sin, r.createTime, r.taxYear));
    return records.size();
}
} // namespace

DownloadStore::Kind DlgTDDMain::storeKind() const
{
    return m_kind == 1 ? DownloadStore::Kind::TaxData : DownloadStore::Kind::Notice;
}

int DlgTDDMain::loadTaxDataRecords()
{
    return loadRecords(m_db, DownloadStore::Kind::TaxData, m_model);
}

int DlgTDDMain::loadNoticeRecords()
{
    return loadRecords(m_db, DownloadStore::Kind::Notice, m_model);
}

void DlgTDDMain::reloadRecords()
{
    m_model->clear();
    if (m_kind == 1)
        loadTaxDataRecords();
    else
        loadNoticeRecords();
}

bool DlgTDDMain::readRecordPage(int id, CString &sin, QString &page)
{
    sin.clear();
    page.clear();
    if (!m_db)
        return false;
    QString storedSin;
    if (!DownloadStore(*m_db).readRecordPage(storeKind(), id, storedSin, page))
        return false;
    sin = storedSin;
    return true;
}

int DlgTDDMain::loadTaxDataXml(int id, TDDTaxDataOnePerson &person)
{
    if (!m_db)
        return 0;
    try {
        QByteArray xml;
        if (!DownloadStore(*m_db).readTaxDataXml(id, xml))
            return 0;
        TiXmlDocument doc;
        doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        if (doc.Error())
            return -2;
        person.parse(doc.FirstChildElement());
        return 1;
    } catch (...) {
        return -100;
    }
}

void DlgTDDMain::deleteRecord(int id)
{
    if (!m_db)
        return;
    try {
        if (m_kind == 2) {
            CString sin;
            QString page;
            if (readRecordPage(id, sin, page) && !page.isEmpty() && !isNoticeMessage(page))
                QFile::remove(page);
        }
        DownloadStore(*m_db).deleteRecord(storeKind(), id);
    } catch (...) {
        // Deletion errors are not reported.
    }
}

TDDDataEntry *DlgTDDMain::selectedEntry(int *row) const
{
    if (row)
        *row = -1;
    const QItemSelectionModel *selection = m_ui->tableView->selectionModel();
    if (!selection)
        return nullptr;
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    const QModelIndex source = m_proxy->mapToSource(rows.first());
    TDDDataEntry *entry = m_model->entryAt(source.row());
    if (entry && row)
        *row = source.row();
    return entry;
}

bool DlgTDDMain::matchesOpenReturn(const CString &recordSin) const
{
    // The return may hold its S.I.N. with blanks ("046 454 286"), the
    // download never does: only the digits count.
    const CString own = GetPureDigitStr(m_personSin);
    return !own.isEmpty() && own == GetPureDigitStr(recordSin);
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnView_clicked()
{
    const TDDDataEntry *entry = selectedEntry();
    if (!entry)
        return;
    if (m_kind == 1)
        viewTaxData(*entry);
    else
        viewNotice(*entry);
}

void DlgTDDMain::viewTaxData(const TDDDataEntry &entry)
{
    CString sin;
    QString html;
    readRecordPage(entry.id(), sin, html);
    const bool matches = matchesOpenReturn(sin);

    // The choices outlive the pages bound to them.
    DataAFR choices;
    WizardBase wizard(this, tr("Auto-Fill Tax Return"));
    wizard.addPage(new AFR_Data(html, &wizard));
    if (matches) {
        wizard.addPage(new AFR_Message(&choices, &wizard));
        wizard.addPage(new AFR_Option(&choices, &wizard));
        wizard.setButtonText(QWizard::FinishButton, tr("Auto-Fill Return"));
    }
    wizard.initUI(740, 600);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    if (bwExec(&wizard) != QDialog::Accepted || !matches || !m_family || !m_view)
        return;

    BwWaitCursor wait;
    TDDTaxDataOnePerson person(kTaxYear);
    // A missing or broken record imports nothing.
    loadTaxDataXml(entry.id(), person);
    QStringList kept, unsure;
    m_family->applyAutoFill(person, choices, &kept, &unsure);
    m_view->refreshTree(true, true);
    wait.release();
    QStringList parts;
    if (!kept.isEmpty())
        parts << tr("You changed these after an earlier Auto-Fill, so this import kept them as they are "
                    "and did not add them again:\n%1")
                     .arg(kept.join(QLatin1Char('\n')));
    if (!unsure.isEmpty())
        parts << tr("You changed these after an earlier Auto-Fill, and this import could not tell for certain "
                    "which downloaded slip each one came from. They are kept as they are. A slip named as not "
                    "added may be the one it stands for, and was left out; slips named as added may count "
                    "income twice with it: please check each:\n%1")
                     .arg(unsure.join(QLatin1Char('\n')));
    if (!parts.isEmpty())
        showInformation(parts.join(QStringLiteral("\n\n")), this);
    accept();
}

void DlgTDDMain::viewNotice(const TDDDataEntry &entry)
{
    CString sin;
    QString page;
    readRecordPage(entry.id(), sin, page);
    if (isNoticeMessage(page))
        showInformation(page, this);
    else if (!page.isEmpty() && QFile::exists(page))
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    else
        showInformation(tr("cannot find the file for viewing"), this);
}

void DlgTDDMain::on_btnNew_clicked()
{
    const bool autoFill = m_kind == 1;
    DlgFilingTerm terms(0, this);
    terms.setTerms(
        tr("I agree to the terms and conditions"), QString(), autoFill ? tr("Auto-Fill Tax Return") : tr("View NOA"),
        autoFill ? QStringLiteral(":/tdd/tdd/tdd_netfile.txt") : QStringLiteral(":/tdd/tdd/noa_netfile.txt"));
    if (bwExec(&terms) != QDialog::Accepted)
        return;

    TddSinList sins;
    DlgTDDEnterSin enterSin(&sins, this);
    if (bwExec(&enterSin) != QDialog::Accepted)
        return;

    DlgTDDProgressWait progress(autoFill ? 1 : 2, &sins, this);
    bwExec(&progress);
    // The program is closing (the main window closed, so this dialog with
    // it, or the event loops were ended under the download): nothing was
    // found wanting, so nothing is said.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (progress.isVisible() || !isVisible() || (owner && !owner->isVisible()))
        return;
    if (progress.savedCount() < 1) {
        showInformation(tr("No record is found at the CRA system, please try later!"));
        return;
    }
    reloadRecords();
    for (const CString &message : progress.noticeMessages())
        showInformation(message);
}

void DlgTDDMain::on_btnRemove_clicked()
{
    int row = -1;
    const TDDDataEntry *entry = selectedEntry(&row);
    if (!entry)
        return;
    deleteRecord(entry->id());
    m_model->removeEntry(row);
}
