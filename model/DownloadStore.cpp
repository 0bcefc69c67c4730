#include "DownloadStore.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "BwXml.h"
#include "DownloadLog.h"
#include "StorageNames.h"
#include "TDDTaxDataOnePerson.h"

namespace {

namespace Payers = StorageNames::Taxpayers;

// The two record tables share one layout under their own names.
struct RecordTable
{
    const char *table, *id, *uid, *createTime, *xml, *page, *taxYear;
};

namespace Data = StorageNames::TaxData;
namespace Notices = StorageNames::Notices;
constexpr RecordTable kTaxDataTable{Data::kTable, Data::kId,   Data::kUid,    Data::kCreateTime,
                                    Data::kXml,   Data::kHtml, Data::kTaxYear};
constexpr RecordTable kNoticeTable{Notices::kTable, Notices::kId,   Notices::kUid,    Notices::kCreateTime,
                                   Notices::kXml,   Notices::kPage, Notices::kTaxYear};

const RecordTable &tableOf(DownloadStore::Kind kind)
{
    return kind == DownloadStore::Kind::TaxData ? kTaxDataTable : kNoticeTable;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// Runs a fixed statement; its failure is deliberately ignored by the set-up.
void runFixed(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.exec(sql);
}

bool hasTable(QSqlDatabase &db, const char *table)
{
    QSqlQuery q(db);
    return q.exec(sqlText("select count(*) from %1", table));
}

void dropTable(QSqlDatabase &db, const char *table)
{
    runFixed(db, sqlText("drop table if exists %1", table));
}

void createTaxpayersTable(QSqlDatabase &db)
{
    runFixed(db, sqlText("create table %1 (%2 integer primary key autoincrement, %3 varchar(200), "
                         "%4 varchar(20), %5 varchar(20), %6 varchar(80))",
                         Payers::kTable, Payers::kId, Payers::kName, Payers::kSin, Payers::kPhone, Payers::kEmail));
    runFixed(db, sqlText("create index %1 on %2 (%3)", Payers::kSinIndex, Payers::kTable, Payers::kSin));
}

// The two record tables differ in the page column's type and the index name.
void createRecordTable(QSqlDatabase &db, const RecordTable &t, const char *pageType, const char *uidIndex)
{
    runFixed(db, sqlText("create table %1 (%2 integer primary key autoincrement, %3 integer, "
                         "%4 datetime, %5 text, %6 %7, %8 integer)",
                         t.table, t.id, t.uid, t.createTime, t.xml, t.page, pageType, t.taxYear));
    runFixed(db, sqlText("create index %1 on %2 (%3)", uidIndex, t.table, t.uid));
}

void createTaxDataTable(QSqlDatabase &db)
{
    createRecordTable(db, kTaxDataTable, "text", Data::kUidIndex);
}

void createNoticeTable(QSqlDatabase &db)
{
    createRecordTable(db, kNoticeTable, "varchar(256)", Notices::kUidIndex);
}

// The insert both record kinds end with: true when it ran.
bool insertRecord(QSqlDatabase &db, const RecordTable &t, int uid, const char *createTime, const char *xml,
                  const char *page, int taxYear)
{
    QSqlQuery ins(db);
    ins.prepare(sqlText("insert into %1 (%2, %3, %4, %5, %6) values (:uid, :time, :xml, :page, :year)", t.table, t.uid,
                        t.createTime, t.xml, t.page, t.taxYear));
    ins.bindValue(QStringLiteral(":uid"), uid);
    ins.bindValue(QStringLiteral(":time"), utf8(createTime));
    ins.bindValue(QStringLiteral(":xml"), utf8(xml));
    ins.bindValue(QStringLiteral(":page"), utf8(page));
    ins.bindValue(QStringLiteral(":year"), taxYear);
    return ins.exec();
}

} // namespace

bool DownloadStore::setUpSchema(QSqlDatabase &db, bool fresh)
{
    const bool payersAnew = fresh || !hasTable(db, Payers::kTable);
    if (payersAnew) {
        dropTable(db, Payers::kTable);
        createTaxpayersTable(db);
    }
    // Tax data and notices are kept or made anew together.
    if (fresh || !hasTable(db, kTaxDataTable.table)) {
        dropTable(db, kTaxDataTable.table);
        createTaxDataTable(db);
        dropTable(db, kNoticeTable.table);
        createNoticeTable(db);
    } else if (!hasTable(db, kNoticeTable.table)) {
        createNoticeTable(db);
    }
    return payersAnew;
}

DownloadStore::Transaction::Transaction(QSqlDatabase &db) : m_db(db), m_open(false)
{
    // The driver's own begin is deferred: it takes no lock until the first
    // write, after the look-up.
    if (!db.isOpen() || !db.driver()->hasFeature(QSqlDriver::Transactions))
        return;
    QSqlQuery begin(db);
    m_open = begin.exec(QStringLiteral("begin immediate"));
    m_busy = !m_open && isBusyError(begin.lastError());
}

bool DownloadStore::Transaction::commit()
{
    if (m_open) {
        // As a statement of its own, not QSqlDatabase::commit, whose error
        // drops SQLite's result code.
        QSqlQuery commit(m_db);
        if (commit.exec(QStringLiteral("commit")))
            m_open = false;
        else
            m_busy = isBusyError(commit.lastError());
    }
    return !m_open;
}

bool DownloadStore::isBusyError(const QSqlError &error)
{
    // SQLite's primary result codes SQLITE_BUSY and SQLITE_LOCKED (an
    // extended code keeps its primary code in the low byte).
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

void DownloadStore::logBusy(FILE *log, const char *operation) const
{
    if (!m_busyAt)
        return;
    tddLog(log, "database busy (held by another connection): %s failed at %s\n", operation, m_busyAt);
}

int DownloadStore::guardedSave(FILE *log, const std::function<int()> &save)
{
    try {
        return save();
    } catch (...) {
        tddLog(log, "failed to save into db\n");
        tddFlush(log);
        return -1;
    }
}

int DownloadStore::findTaxpayerBySin(const char *sin, CString &name)
{
    try {
        QSqlQuery query(m_db);
        query.prepare(
            sqlText("select %1, %2 from %3 where %4=:sin", Payers::kId, Payers::kName, Payers::kTable, Payers::kSin));
        query.bindValue(QStringLiteral(":sin"), utf8(sin));
        if (!query.exec())
            return -1;
        if (!query.next())
            return query.lastError().isValid() ? -1 : 0;
        const QVariant value = query.value(1);
        name = value.isNull() ? QString() : value.toString();
        return query.value(0).toInt();
    } catch (...) {
        return -1;
    }
}

int DownloadStore::insertTaxpayer(const char *sin)
{
    try {
        QSqlQuery query(m_db);
        query.prepare(
            sqlText("insert into %1 (%2, %3) values ('', :sin)", Payers::kTable, Payers::kName, Payers::kSin));
        query.bindValue(QStringLiteral(":sin"), utf8(sin));
        if (!query.exec())
            return 0;
        return query.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int DownloadStore::findOrInsertTaxpayer(const char *sin, bool *inserted)
{
    CString name;
    int uid = findTaxpayerBySin(sin, name);
    if (inserted)
        *inserted = false;
    if (uid < 0)
        return 0;
    if (uid == 0) {
        uid = insertTaxpayer(sin);
        if (inserted)
            *inserted = true;
    }
    return uid;
}

int DownloadStore::replaceTaxDataRecord(int uid, const char *createTime, const char *xml, const char *html, int taxYear)
{
    const RecordTable &t = kTaxDataTable;
    try {
        int result = 0;
        QSqlQuery del(m_db);
        del.prepare(sqlText("delete from %1 where %2=:uid", t.table, t.uid));
        del.bindValue(QStringLiteral(":uid"), uid);
        if (del.exec())
            ++result;
        if (insertRecord(m_db, t, uid, createTime, xml, html, taxYear))
            ++result;
        return result;
    } catch (...) {
        return 0;
    }
}

int DownloadStore::replaceNoticeRecord(int uid, const char *createTime, const char *xml, const char *page, int taxYear)
{
    const RecordTable &t = kNoticeTable;
    try {
        QSqlQuery del(m_db);
        del.prepare(sqlText("delete from %1 where %2=:uid and %3=:year", t.table, t.uid, t.taxYear));
        del.bindValue(QStringLiteral(":uid"), uid);
        del.bindValue(QStringLiteral(":year"), taxYear);
        const bool deleted = del.exec();
        del.clear();
        if (!deleted)
            return 0;
        return insertRecord(m_db, t, uid, createTime, xml, page, taxYear) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// The taxpayer look-up or insert, the delete and the insert run in one
// transaction: a failure at any point rolls back, so the earlier record stays
// and nothing is ever stored under uid 0.
int DownloadStore::saveTaxData(FILE *log, const TDDTaxDataOnePerson &person, const std::string &sin,
                               const std::string &xml)
{
    return guardedSave(log, [&] {
        const QByteArray createTime = getXMLDateTimeString(false).toUtf8();
        CString html;
        person.toHtml(html, sin.c_str(), createTime.constData());
        m_busyAt = nullptr;
        Transaction transaction(m_db);
        if (!transaction.isOpen()) {
            if (transaction.busy())
                m_busyAt = "begin";
            logBusy(log, "tax data save");
            tddLog(log, "save into db=%d\n", 0);
            tddFlush(log);
            return -1;
        }
        CString name;
        int uid = findTaxpayerBySin(sin.c_str(), name);
        if (uid < 0) {
            // Not "not found": inserting now could give the S.I.N. a second row.
            tddLog(log, "cannot read taxpayers\n");
            uid = 0;
        } else if (uid == 0) {
            tddLog(log, "cannot locate id=%d\n", 0);
            uid = insertTaxpayer(sin.c_str());
        }
        tddLog(log, "save into id=%d\n", uid);
        int result = 0;
        if (uid != 0)
            result = replaceTaxDataRecord(uid, createTime.constData(), xml.c_str(), html.toUtf8().constData(),
                                          person.taxYear);
        const bool stored = result == 2 && transaction.commit();
        if (!stored && transaction.busy())
            m_busyAt = "commit";
        logBusy(log, "tax data save");
        tddLog(log, "save into db=%d\n", result);
        tddFlush(log);
        return stored ? 0 : -1;
    });
}

int DownloadStore::saveNotice(const std::string &sin, const char *createTime, const std::string &xml,
                              const QString &page, int taxYear)
{
    int result = 0;
    m_busyAt = nullptr;
    Transaction transaction(m_db);
    if (transaction.isOpen()) {
        const int uid = findOrInsertTaxpayer(sin.c_str());
        if (uid != 0)
            result = replaceNoticeRecord(uid, createTime, xml.c_str(), page.toUtf8().constData(), taxYear);
        if (result != 1 || !transaction.commit())
            result = 0;
    }
    if (result == 0 && transaction.busy())
        m_busyAt = transaction.isOpen() ? "commit" : "begin";
    return result;
}

QVector<DownloadStore::Record> DownloadStore::records(Kind kind)
{
    const RecordTable &t = tableOf(kind);
    QVector<Record> out;
    try {
        QSqlQuery q(m_db);
        if (!q.exec(sqlText("select p.%1, d.%2, d.%3, d.%4 from %5 d, %6 p where d.%7=p.%8 order by %3 desc",
                            Payers::kSin, t.id, t.createTime, t.taxYear, t.table, Payers::kTable, t.uid, Payers::kId)))
            return out;
        while (q.next())
            out.append(Record{q.value(1).toInt(), q.value(0).toString(), q.value(2).toString(), q.value(3).toInt()});
    } catch (...) {
        // The records read so far stay listed.
    }
    return out;
}

bool DownloadStore::readRecordPage(Kind kind, int id, QString &sin, QString &page)
{
    const RecordTable &t = tableOf(kind);
    try {
        QSqlQuery q(m_db);
        q.prepare(sqlText("select p.%1, d.%2 from %3 d, %4 p where d.%5=:id and p.%6=d.%7 order by d.%8 desc",
                          Payers::kSin, t.page, t.table, Payers::kTable, t.id, Payers::kId, t.uid, t.createTime));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec() || !q.next())
            return false;
        sin = q.value(0).toString();
        page = q.value(1).toString();
        return true;
    } catch (...) {
        return false;
    }
}

bool DownloadStore::readTaxDataXml(int id, QByteArray &xml)
{
    const RecordTable &t = kTaxDataTable;
    QSqlQuery q(m_db);
    q.prepare(sqlText("select %1, %2 from %3 where %4=:id order by %2 desc", t.xml, t.createTime, t.table, t.id));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return false;
    xml = q.value(0).toString().toUtf8();
    return true;
}

void DownloadStore::deleteRecord(Kind kind, int id)
{
    const RecordTable &t = tableOf(kind);
    try {
        QSqlQuery q(m_db);
        q.prepare(sqlText("delete from %1 where %2=:id", t.table, t.id));
        q.bindValue(QStringLiteral(":id"), id);
        q.exec();
    } catch (...) {
        // Deletion errors are not reported.
    }
}
