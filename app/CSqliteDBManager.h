#pragma once
// The program's local SQLite store: opens the file, sets up the schema and
// holds the settings rows (tb_config) and recent return files (tb_retfile).
// The downloaded tax data's tables and statements are DownloadStore's; every
// name is in StorageNames.h.  Every statement here runs on Qt's default
// connection, GUI thread.
#include <QPair>
#include <QString>
#include <QVector>

#include "Edition.h"

class ReturnFileEntriesModel;

class CSqliteDBManager
{
public:
    CSqliteDBManager() = default;
    virtual ~CSqliteDBManager() = default;

    CSqliteDBManager(const CSqliteDBManager &) = delete;
    CSqliteDBManager &operator=(const CSqliteDBManager &) = delete;

    // "mydata2024n.db": one database per tax year.
    static QString databaseFileName() { return QStringLiteral("mydata%1n.db").arg(kTaxYear); }

    // `folder` comes in as the system folder and goes back as the full
    // native path of the database file.  0 ok, 103 cannot open (or cannot
    // write), 99 unexpected failure.
    int open(QString &folder);
    int close();
    bool isOpen() const { return m_open; }

    bool tableExists(const QString &table) const;

    // Settings rows: the newest row of a name is the one read and updated.
    int getConfigString(const QString &name, QString &value, int pathFlag) const;
    int setConfigString(const QString &name, const QString &value, int pathFlag);
    int getConfigInt(const QString &name, int &value) const;
    int getConfigBool(const QString &name, bool &value) const;
    int setConfigInt(const QString &name, int value);
    int setConfigBool(const QString &name, bool value);
    // Every row of a name as stored (not trimmed), newest first: (id, value).
    // 0 or UnexpectedFailure.
    int listConfigRows(const QString &name, QVector<QPair<int, QString>> &rows) const;
    // Replaces every row of the name by one row holding value, in one
    // transaction; the old values are overwritten on disk, not just unlinked.
    // 0, or a negative result when nothing was changed.
    int replaceConfigRows(const QString &name, const QString &value);

    // Recent return files.
    int insertRecentFile(const QString &name1, const QString &name2, const QString &path);
    int deleteRecentFileByPath(const QString &path);
    int deleteRecentFileById(int id);
    int listRecentFiles(ReturnFileEntriesModel *model, const QString &filter) const;
    int removeMissingRecentFiles();
    int findRecentFileId(const QString &path);
    int saveRecentFile(const QString &name1, const QString &name2, const QString &path);

    // Result of the name/value and recent-file operations on an unexpected failure.
    enum { UnexpectedFailure = -100 };

private:
    int openAndSetUp(QString &folder);
    bool canWrite() const;

    bool m_open = false;
};
