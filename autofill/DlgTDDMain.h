#pragma once
// The downloaded records of one kind (1 Auto-Fill tax data, 2 notices of
// assessment) and the four commands on them: View (a notice's page, or the
// Auto-Fill wizard with its import into the open return), New/Update (terms,
// S.I.N.s, download), Remove and Close.
#include <QDialog>
#include <QSqlDatabase>
#include <QString>

#include "CString.h"
#include "DownloadStore.h"

class FamilyTaxData;
class QSortFilterProxyModel;
class TDDDataEntriesModel;
class TDDDataEntry;
class TDDTaxDataOnePerson;
class TddReturnView;

namespace Ui {
class DlgTDDMain;
}

class DlgTDDMain : public QDialog
{
    Q_OBJECT
public:
    // db: the application's connection (not owned).  personSin: the S.I.N. of
    // the person shown in the open return, empty without one.  family and
    // view: the open return and its view (both null without one); an import
    // needs both.
    DlgTDDMain(int kind, QSqlDatabase *db, const CString &personSin, FamilyTaxData *family, TddReturnView *view,
               QWidget *parent = nullptr);
    ~DlgTDDMain() override;

    // Each appends one entry per stored record of its kind; the count.
    int loadTaxDataRecords();
    int loadNoticeRecords();
    void reloadRecords();
    // One record's S.I.N. and page column; false when not found.
    bool readRecordPage(int id, CString &sin, QString &page);
    // 1 parsed, 0 no such record, -2 not XML, -100 an exception.
    int loadTaxDataXml(int id, TDDTaxDataOnePerson &person);
    // Deletes the record (and, for a notice, its page file).
    void deleteRecord(int id);
    // The entry of the selected row (through the sort), or null; row gets
    // its row in the records model.
    TDDDataEntry *selectedEntry(int *row = nullptr) const;

    TDDDataEntriesModel *recordsModel() const { return m_model; }
    // The record's S.I.N. names the person of the open return: the same
    // digits, and not none.
    bool matchesOpenReturn(const CString &recordSin) const;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnNew_clicked();
    void on_btnView_clicked();
    void on_btnRemove_clicked();

private:
    DownloadStore::Kind storeKind() const;
    void viewTaxData(const TDDDataEntry &entry);
    void viewNotice(const TDDDataEntry &entry);

    TDDDataEntriesModel *m_model;
    QSortFilterProxyModel *m_proxy;
    CString m_personSin;
    QSqlDatabase *m_db;
    short m_kind;
    FamilyTaxData *m_family;
    TddReturnView *m_view;
    Ui::DlgTDDMain *m_ui;
};
