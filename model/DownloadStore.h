#pragma once
// The downloaded tax data and notices of assessment in the program's
// database (tb_taxpayers, tb_taxdata, tb_taxnoa): their schema, every write
// and every read, the records dialog's among them.  A store works on the
// connection it is given (a worker's own, or the GUI thread's); texts are
// UTF-8 and bound as values, never pasted into a statement.
#include <cstdio>
#include <functional>
#include <string>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVector>

#include "CString.h"

class TDDTaxDataOnePerson;

class DownloadStore
{
public:
    // The two kinds of record; the numbers are those the records dialog and
    // the download take.
    enum class Kind { TaxData = 1, Notice = 2 };

    // One stored record as the records dialog lists it.
    struct Record
    {
        int id = 0;
        QString sin;
        QString createTime; // as stored
        int taxYear = 0;
    };

    explicit DownloadStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Creates the download tables that are missing (all of them when fresh,
    // dropping what is left of them); true when the taxpayers table was made
    // anew, which leaves stale whatever named its rows.
    static bool setUpSchema(QSqlDatabase &db, bool fresh);

    // The one way a download write ends: runs save and answers its result;
    // when it throws, -1 with the failure line in the step log (log may be
    // null).  A Transaction inside save rolls back on the way out.
    static int guardedSave(FILE *log, const std::function<int()> &save);

    // One transaction that rolls back when it is left without a commit
    // (a failed step, a failed commit, an exception).  It takes the write
    // lock at its start: a save looks its taxpayer up and inserts it under
    // that lock, so two saves of one S.I.N. (or another writer between the
    // look-up and the insert) never make a second taxpayer row, and a lock
    // that stays taken past the busy time-out fails the save before it
    // reads anything.
    class Transaction
    {
    public:
        explicit Transaction(QSqlDatabase &db);
        ~Transaction()
        {
            if (m_open)
                m_db.rollback();
        }
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        bool isOpen() const { return m_open; }
        // False when the commit fails; the transaction is then rolled back.
        bool commit();
        // After a failed begin or commit: the other connection still held
        // the lock when the busy time-out ran out.
        bool busy() const { return m_busy; }

    private:
        QSqlDatabase &m_db;
        bool m_open;
        bool m_busy = false;
    };

    // True for an error that says another connection holds the lock.
    static bool isBusyError(const QSqlError &error);

    // The id of the taxpayer row with that S.I.N. and its name (empty when
    // NULL); 0 when there is none, -1 when the look-up itself failed (a busy
    // or broken database: not a missing taxpayer); name is left unchanged
    // unless a row is found.
    int findTaxpayerBySin(const char *sin, CString &name);
    // Inserts a taxpayer row with an empty name; its new id, or 0.
    int insertTaxpayer(const char *sin);
    // The taxpayer of the S.I.N. (looked up, or inserted when missing),
    // inside the caller's transaction; 0 when the look-up or the insert
    // fails (a failed look-up inserts nothing).
    int findOrInsertTaxpayer(const char *sin, bool *inserted = nullptr);
    // Deletes the taxpayer's tax-data rows (any year) and inserts the new
    // one; the number of the two statements that ran (2 when both did).
    int replaceTaxDataRecord(int uid, const char *createTime, const char *xml, const char *html, int taxYear);
    // Deletes the taxpayer's notice of that year and inserts the new one; 1
    // when both ran, else 0 (a failed delete skips the insert so that no
    // year ever holds two notices).
    int replaceNoticeRecord(int uid, const char *createTime, const char *xml, const char *page, int taxYear);

    // Stores the person under the entered S.I.N. (item text and page) in one
    // transaction: 0 stored, -1 nothing changed.  The step log gets its lines
    // when log is not null.
    int saveTaxData(FILE *log, const TDDTaxDataOnePerson &person, const std::string &sin, const std::string &xml);
    // Stores a notice (its page path or message in page) in one transaction:
    // 1 stored, 0 not (nothing changed).  Throws what the statements throw:
    // run it inside guardedSave.
    int saveNotice(const std::string &sin, const char *createTime, const std::string &xml, const QString &page,
                   int taxYear);
    // After a save that stored nothing: the step at which the database was
    // busy ("begin" or "commit"), or null when it was not.
    const char *busyAt() const { return m_busyAt; }
    // The step log's line for a save refused by a busy database, naming
    // the operation ("tax data save", "notice save"); nothing when the last
    // save did not meet one.
    void logBusy(FILE *log, const char *operation) const;

    // Every record of the kind, newest first; on an exception, those read so far.
    QVector<Record> records(Kind kind);
    // One record's S.I.N. and page column (the tax data's page, or the
    // notice's page path or message); false when not found.
    bool readRecordPage(Kind kind, int id, QString &sin, QString &page);
    // The item text of one tax-data record; false when there is none.
    bool readTaxDataXml(int id, QByteArray &xml);
    // Deletes one record (the taxpayer row stays); errors are not reported.
    void deleteRecord(Kind kind, int id);

private:
    QSqlDatabase m_db;
    const char *m_busyAt = nullptr;
};
