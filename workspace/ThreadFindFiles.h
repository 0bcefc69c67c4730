#pragma once
// The worker of the return-file search: walks folders for files with the
// chosen suffixes.  Found paths reach the dialog's model on the GUI thread
// through a queued signal; the worker itself never touches the model.
#include <QElapsedTimer>
#include <QStringList>

#include "MyWorkerThread.h"

class QStandardItemModel;

class ThreadFindFiles : public MyWorkerThread
{
    Q_OBJECT
public:
    // model and statusText belong to the dialog (the parent); statusText is
    // read and written under this worker's mutex.
    ThreadFindFiles(QObject *parent, QStandardItemModel *model, QString *statusText);
    // Stops and waits for the walk, so a worker is never destroyed running.
    ~ThreadFindFiles() override;

    void setSearch(const QStringList &folders, const QStringList &extensions);
    // Folders of the list that are drive roots: their system folders
    // (proc, sys, dev, run) are not walked, which only saves time.
    void setDriveRoots(const QStringList &roots);

signals:
    // One found file, in the order found.
    void pathFound(const QString &path);

protected:
    void run() override;

private:
    // Times are milliseconds on m_elapsed, started when the walk starts.
    // False when the walk was cancelled.
    bool walkFolder(const QString &folder, qint64 startMs, qint64 &lastReportMs);
    void setStatus(const QString &text);
    void reportProgress(const QString &entryPath, qint64 startMs, qint64 &lastReportMs);

    QStandardItemModel *m_model;
    QString *m_statusText;
    QStringList m_folders;
    QStringList m_extensions;
    QStringList m_driveRoots;
    QElapsedTimer m_elapsed;
};
