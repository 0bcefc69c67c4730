// The application object's database: opening at start-up, connections for
// worker threads and the recent return files.
#include "AppServices.h"

#include <QFile>
#include <QSqlDatabase>

int AppServices::openDatabase(CString &path)
{
    m_db.open(path);
    if (!m_db.isOpen())
        return 99;
    m_db.removeMissingRecentFiles();
    return 0;
}

bool AppServices::databaseIsOpen() const
{
    return m_db.isOpen();
}

bool AppServices::openDatabaseConnection(QSqlDatabase &connection) const
{
    connection.setDatabaseName(m_dbPath);
    // Wait for the GUI thread's writes instead of failing at once.
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return connection.open();
}

void AppServices::closeDatabaseConnection(QSqlDatabase &connection) const
{
    connection.close();
}

ReturnFileEntriesModel *AppServices::loadRecentFiles(const QString &filter)
{
    m_db.listRecentFiles(&m_recentFiles, filter);
    return &m_recentFiles;
}

int AppServices::updateRecentFile(const QString &name1, const QString &name2, const QString &path)
{
    return m_db.saveRecentFile(name1, name2, path);
}

void AppServices::deleteRecentFile(const QModelIndex &index)
{
    const QString path = m_recentFiles.filePathAt(index);
    if (!path.isEmpty()) {
        QFile::remove(path); // a file already gone still loses its rows
        m_db.deleteRecentFileByPath(path);
    }
    m_recentFiles.removeEntry(index);
}
