#include "CSqliteDBManager.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "BwUtils.h"
#include "DownloadStore.h"
#include "StorageNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>

namespace {

namespace Config = StorageNames::Config;
namespace Recent = StorageNames::RecentFiles;

QSqlDatabase defaultDb()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

// Creates the file owner-only when it is missing and takes the others'
// rights away from one that exists; false when there is no file.
bool makePrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        // A file of another owner keeps its mode; it still opens as before.
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
            qWarning("the database file's access rights could not be narrowed");
        ::close(fd);
        return true;
    }
    // A file we may only read still opens (and is then refused as read-only).
    return QFileInfo::exists(path);
}

// Runs a fixed statement; its failure is deliberately ignored by the set-up.
void runFixed(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.exec(sql);
}

void createConfigTable(QSqlDatabase &db)
{
    runFixed(db, sqlText("create table %1 (%2 integer primary key autoincrement, %3 text, %4 text)", Config::kTable,
                         Config::kId, Config::kName, Config::kValue));
    runFixed(db, sqlText("create index %1 on %2 (%3)", Config::kNameIndex, Config::kTable, Config::kName));
}

void createRetfileTable(QSqlDatabase &db)
{
    runFixed(db, sqlText("create table %1 (%2 integer primary key autoincrement, %3 varchar(100), "
                         "%4 varchar(100), %5 integer, %6 integer, %7 varchar(200), %8 datetime)",
                         Recent::kTable, Recent::kId, Recent::kName1, Recent::kName2, Recent::kUid1, Recent::kUid2,
                         Recent::kFilePath, Recent::kOpenTime));
    runFixed(db, sqlText("create index %1 on %2 (%3)", Recent::kFilePathIndex, Recent::kTable, Recent::kFilePath));
    runFixed(db, sqlText("create index %1 on %2 (%3, %4)", Recent::kNamesIndex, Recent::kTable, Recent::kName1,
                         Recent::kName2));
    runFixed(
        db, sqlText("create index %1 on %2 (%3, %4)", Recent::kUidIndex, Recent::kTable, Recent::kUid1, Recent::kUid2));
}

// Truncates toward zero and keeps the result inside the int range, so that a
// huge or hand-edited value cannot wrap around into a nonsense setting.
int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::trunc(v);
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace

int CSqliteDBManager::open(QString &folder)
{
    m_open = false;
    try {
        return openAndSetUp(folder);
    } catch (...) {
        m_open = false;
        return 99;
    }
}

int CSqliteDBManager::openAndSetUp(QString &folder)
{
    folder = QDir::toNativeSeparators(folder + QLatin1Char('/') + databaseFileName());

    QSqlDatabase db = defaultDb();
    if (!db.isValid())
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    else if (db.isOpen())
        db.close();
    // The database holds S.I.N.s, downloaded tax data and sealed passwords:
    // only its owner may read it.  SQLite gives its journals the same mode.
    if (!makePrivateFile(folder))
        return 103;
    db.setDatabaseName(folder);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return 103;
    // Deleted and replaced values (plain passwords among them) are
    // overwritten in the file rather than left in its free pages.
    runFixed(db, QStringLiteral("pragma secure_delete = on"));
    // A file that opens but cannot be written would silently lose every
    // later setting and recent file: report it like a file that cannot open.
    if (!canWrite()) {
        db.close();
        return 103;
    }

    bool fresh = false;
    if (!tableExists(QLatin1String(Config::kTable))) {
        createConfigTable(db);
        fresh = true;
    }
    // Recent files go with the taxpayer rows their uid columns once named.
    if (DownloadStore::setUpSchema(db, fresh)) {
        runFixed(db, sqlText("drop table if exists %1", Recent::kTable));
        createRetfileTable(db);
    } else if (!tableExists(QLatin1String(Recent::kTable))) {
        createRetfileTable(db);
    }

    m_open = true;
    return 0;
}

bool CSqliteDBManager::canWrite() const
{
    QSqlDatabase db = defaultDb();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    const bool ok = q.exec(sqlText("create table %1 (x integer)", StorageNames::kWriteProbeTable));
    q.finish();
    db.rollback();
    return ok;
}

int CSqliteDBManager::close()
{
    if (m_open) {
        QSqlDatabase db = defaultDb();
        if (db.isOpen())
            db.close();
    }
    m_open = false;
    return 0;
}

bool CSqliteDBManager::tableExists(const QString &table) const
{
    // Only a plain identifier may be joined into the statement.
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ident.match(table).hasMatch())
        return false;
    QSqlQuery q(defaultDb());
    return q.exec(QStringLiteral("select count(*) from ") + table);
}

namespace {
// How a stored text is read back, and how a new row is written: trimmed,
// with native separators for a path.
QString normalised(const QString &value, int pathFlag)
{
    const QString text = value.trimmed();
    return pathFlag == 1 ? QDir::toNativeSeparators(text) : text;
}
} // namespace

int CSqliteDBManager::getConfigString(const QString &name, QString &value, int pathFlag) const
{
    try {
        QSqlQuery q(defaultDb());
        q.prepare(sqlText("select %1, %2 from %3 where %4=:name order by %1 desc", Config::kId, Config::kValue,
                          Config::kTable, Config::kName));
        q.bindValue(QStringLiteral(":name"), name);
        if (!q.exec() || !q.next())
            return 0;
        value = normalised(q.value(1).toString(), pathFlag);
        return q.value(0).toInt();
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::setConfigString(const QString &name, const QString &value, int pathFlag)
{
    QString current;
    const int id = getConfigString(name, current, 0);
    if (id < 0)
        return id;
    try {
        QSqlQuery q(defaultDb());
        if (id == 0) {
            q.prepare(sqlText("insert into %1 (%2, %3) values (:name,:value)", Config::kTable, Config::kName,
                              Config::kValue));
            q.bindValue(QStringLiteral(":name"), name);
            q.bindValue(QStringLiteral(":value"), normalised(value, pathFlag));
            q.exec();
            return 0;
        }
        q.prepare(sqlText("update %1 set %2=? where %3=?", Config::kTable, Config::kValue, Config::kId));
        q.addBindValue(value);
        q.addBindValue(id);
        return q.exec() ? 1 : 0;
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::listConfigRows(const QString &name, QVector<QPair<int, QString>> &rows) const
{
    rows.clear();
    try {
        QSqlQuery q(defaultDb());
        q.prepare(sqlText("select %1, %2 from %3 where %4=:name order by %1 desc", Config::kId, Config::kValue,
                          Config::kTable, Config::kName));
        q.bindValue(QStringLiteral(":name"), name);
        if (!q.exec())
            return UnexpectedFailure;
        while (q.next())
            rows.append(qMakePair(q.value(0).toInt(), q.value(1).toString()));
        return 0;
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::replaceConfigRows(const QString &name, const QString &value)
{
    try {
        QSqlDatabase db = defaultDb();
        if (!db.transaction())
            return UnexpectedFailure;
        QSqlQuery del(db);
        del.prepare(sqlText("delete from %1 where %2=:name", Config::kTable, Config::kName));
        del.bindValue(QStringLiteral(":name"), name);
        QSqlQuery ins(db);
        ins.prepare(
            sqlText("insert into %1 (%2, %3) values (:name,:value)", Config::kTable, Config::kName, Config::kValue));
        ins.bindValue(QStringLiteral(":name"), name);
        ins.bindValue(QStringLiteral(":value"), value);
        if (!del.exec() || !ins.exec()) {
            db.rollback();
            return UnexpectedFailure;
        }
        return db.commit() ? 0 : UnexpectedFailure;
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::getConfigInt(const QString &name, int &value) const
{
    QString text;
    const int r = getConfigString(name, text, 0);
    if (r > 0)
        value = clampToInt(myStringToDouble(text.toUtf8()));
    return r;
}

int CSqliteDBManager::getConfigBool(const QString &name, bool &value) const
{
    int n = 0;
    const int r = getConfigInt(name, n);
    if (r > 0)
        value = n != 0;
    return r;
}

int CSqliteDBManager::setConfigInt(const QString &name, int value)
{
    return setConfigString(name, QString::asprintf("%d", value), 0);
}

int CSqliteDBManager::setConfigBool(const QString &name, bool value)
{
    return setConfigString(name, value ? QStringLiteral("1") : QStringLiteral("0"), 0);
}

// ---- recent return files ------------------------------------------------

namespace {
// The row values an insert and an update of a recent file both bind.
void bindRecentFile(QSqlQuery &q, const QString &name1, const QString &name2, const QString &path)
{
    q.bindValue(QStringLiteral(":name1"), name1);
    q.bindValue(QStringLiteral(":name2"), name2);
    q.bindValue(QStringLiteral(":path"), path);
    q.bindValue(QStringLiteral(":time"), QString(getCurTimeStr()));
}
} // namespace

int CSqliteDBManager::insertRecentFile(const QString &name1, const QString &name2, const QString &path)
{
    try {
        QSqlQuery q(defaultDb());
        q.prepare(sqlText("insert into %1 (%2, %3, %4, %5) values (:name1, :name2, :path, datetime(:time))",
                          Recent::kTable, Recent::kName1, Recent::kName2, Recent::kFilePath, Recent::kOpenTime));
        bindRecentFile(q, name1, name2, path);
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::deleteRecentFileByPath(const QString &path)
{
    try {
        QSqlQuery q(defaultDb());
        q.prepare(sqlText("delete from %1 where %2=:path", Recent::kTable, Recent::kFilePath));
        q.bindValue(QStringLiteral(":path"), path);
        q.exec();
        return 0;
    } catch (...) {
        return -1;
    }
}

int CSqliteDBManager::deleteRecentFileById(int id)
{
    try {
        QSqlQuery q(defaultDb());
        q.prepare(sqlText("delete from %1 where %2=:id", Recent::kTable, Recent::kId));
        q.bindValue(QStringLiteral(":id"), id);
        q.exec();
        return 1;
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::listRecentFiles(ReturnFileEntriesModel *model, const QString &filter) const
{
    if (!model)
        return 0;
    int count = 0;
    try {
        model->clear();
        QString sql = sqlText("select %1, %2, %3, %4, %5 from %6", Recent::kId, Recent::kName1, Recent::kName2,
                              Recent::kFilePath, Recent::kOpenTime, Recent::kTable);
        if (!filter.isEmpty())
            sql += sqlText(" where %1 like :pattern1 escape '\\' or %2 like :pattern2 escape '\\'", Recent::kName1,
                           Recent::kName2);
        sql += sqlText(" order by %1 desc, %2 asc", Recent::kOpenTime, Recent::kId);

        QSqlQuery q(defaultDb());
        q.setForwardOnly(true);
        q.prepare(sql);
        if (!filter.isEmpty()) {
            // The filter is bound, never joined: quotes in it match themselves;
            // its own %, _ and \ are escaped, so they match themselves too.
            QString typed = filter;
            typed.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            typed.replace(QLatin1Char('%'), QLatin1String("\\%"));
            typed.replace(QLatin1Char('_'), QLatin1String("\\_"));
            const QString pattern = QLatin1Char('%') + typed + QLatin1Char('%');
            q.bindValue(QStringLiteral(":pattern1"), pattern);
            q.bindValue(QStringLiteral(":pattern2"), pattern);
        }
        if (!q.exec())
            return 0;
        while (q.next()) {
            auto *entry = new ReturnFileEntry;
            entry->id = q.value(0).toInt();
            entry->taxpayerName = q.value(1).toString();
            const QString name2 = q.value(2).toString();
            if (!name2.isEmpty())
                entry->taxpayerName += QStringLiteral(" & ") + name2;
            entry->filePath = q.value(3).toString();
            entry->lastOpenTime = q.value(4).toString();
            model->appendEntry(entry);
            ++count;
        }
        return count;
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::removeMissingRecentFiles()
{
    QVector<int> gone;
    {
        QSqlQuery q(defaultDb());
        q.setForwardOnly(true);
        if (!q.exec(sqlText("select %1, %2 from %3", Recent::kId, Recent::kFilePath, Recent::kTable)))
            return 0;
        while (q.next()) {
            if (!QFileInfo(q.value(1).toString()).isFile())
                gone.append(q.value(0).toInt());
        }
    }
    int removed = 0;
    for (int id : gone) {
        if (deleteRecentFileById(id) == 1)
            ++removed;
    }
    return removed;
}

int CSqliteDBManager::findRecentFileId(const QString &path)
{
    try {
        QVector<int> ids;
        {
            QSqlQuery q(defaultDb());
            q.setForwardOnly(true);
            // Ties in time go to the newer row, so the same row survives every time.
            q.prepare(sqlText("select %1 from %2 where %3=:path order by %4 desc, %1 desc", Recent::kId, Recent::kTable,
                              Recent::kFilePath, Recent::kOpenTime));
            q.bindValue(QStringLiteral(":path"), path);
            if (!q.exec())
                return 0;
            while (q.next())
                ids.append(q.value(0).toInt());
        }
        if (ids.isEmpty())
            return 0;
        for (int i = 1; i < ids.size(); ++i)
            deleteRecentFileById(ids.at(i));
        return ids.first();
    } catch (...) {
        return UnexpectedFailure;
    }
}

int CSqliteDBManager::saveRecentFile(const QString &name1, const QString &name2, const QString &path)
{
    const int id = findRecentFileId(path);
    if (id < 0)
        return 0;
    if (id == 0)
        return insertRecentFile(name1, name2, path);
    try {
        QSqlQuery q(defaultDb());
        q.prepare(sqlText("update %1 set %2=:name1, %3=:name2, %4=:path, %5=datetime(:time) where %6=:id",
                          Recent::kTable, Recent::kName1, Recent::kName2, Recent::kFilePath, Recent::kOpenTime,
                          Recent::kId));
        bindRecentFile(q, name1, name2, path);
        q.bindValue(QStringLiteral(":id"), id);
        return q.exec() ? id : 0;
    } catch (...) {
        return 0;
    }
}
