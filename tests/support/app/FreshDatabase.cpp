#include "FreshDatabase.h"
#include <QDir>
#include <QFile>
#include "CSqliteDBManager.h"

int openFreshDatabase(CSqliteDBManager &db, const QString &folder)
{
    db.close();
    QFile::remove(QDir(folder).filePath(CSqliteDBManager::databaseFileName()));
    QString path = folder;
    return db.open(path);
}
