#include "ThreadFindFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardItemModel>
#include <QVector>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {
// At most one progress report in this many milliseconds, besides the one at
// the start of every folder.
constexpr qint64 kReportEveryMs = 5000;

bool isSystemFolderOfRoot(const char *name)
{
    return !qstrcmp(name, "proc") || !qstrcmp(name, "sys") || !qstrcmp(name, "dev") || !qstrcmp(name, "run");
}
} // namespace

ThreadFindFiles::ThreadFindFiles(QObject *parent, QStandardItemModel *model, QString *statusText)
    : MyWorkerThread(parent), m_model(model), m_statusText(statusText)
{
    // The model's thread appends the rows (queued, since the walk emits on
    // its own thread), in the order the paths were found.
    connect(this, &ThreadFindFiles::pathFound, m_model,
            [model = m_model](const QString &path) { model->appendRow(new QStandardItem(path)); });
}

ThreadFindFiles::~ThreadFindFiles()
{
    cancel();
    wait();
}

void ThreadFindFiles::setSearch(const QStringList &folders, const QStringList &extensions)
{
    m_folders = folders;
    m_extensions = extensions;
}

void ThreadFindFiles::setDriveRoots(const QStringList &roots)
{
    m_driveRoots = roots;
}

void ThreadFindFiles::setStatus(const QString &text)
{
    QMutexLocker lock(mutex());
    *m_statusText = text;
}

void ThreadFindFiles::reportProgress(const QString &entryPath, qint64 startMs, qint64 &lastReportMs)
{
    const qint64 now = m_elapsed.elapsed();
    if (now - lastReportMs < kReportEveryMs)
        return;
    setStatus(QStringLiteral("looking ") + entryPath);
    emit progressChanged(int((now - startMs) / 1000));
    lastReportMs = now;
}

void ThreadFindFiles::run()
{
    m_elapsed.start();
    const qint64 startMs = 0;
    qint64 lastReportMs = startMs;
    int reportedSeconds = 0;
    const QString folderText = QStringLiteral("search ") + m_extensions.join(QLatin1Char(','))
                               + QStringLiteral(" from ") + m_folders.join(QLatin1Char(','));
    for (const QString &folder : qAsConst(m_folders)) {
        setStatus(folderText);
        emit progressChanged(reportedSeconds);
        if (!walkFolder(folder, startMs, lastReportMs)) {
            emit finished();
            return;
        }
        reportedSeconds = int((lastReportMs - startMs) / 1000);
    }
    emit finished();
}

#ifdef Q_OS_UNIX
// Depth-first over regular files, without following symbolic links and
// without hidden entries; the cancel request is tested before every entry.
bool ThreadFindFiles::walkFolder(const QString &folder, qint64 startMs, qint64 &lastReportMs)
{
    const bool isDriveRoot = m_driveRoots.contains(folder);
    QVector<QByteArray> pending;
    pending.append(QFile::encodeName(folder));
    bool top = true;
    while (!pending.isEmpty()) {
        QByteArray dirPath = pending.takeLast();
        const bool pruneHere = top && isDriveRoot;
        top = false;
        DIR *dir = opendir(dirPath.constData());
        if (!dir)
            continue;
        if (!dirPath.endsWith('/'))
            dirPath += '/';
        while (true) {
            if (isCancelRequested()) {
                closedir(dir);
                return false;
            }
            const dirent *entry = readdir(dir);
            if (!entry)
                break;
            const char *name = entry->d_name;
            if (name[0] == '.') // ".", ".." and hidden entries
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (lstat((dirPath + name).constData(), &st) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
            if (type == DT_DIR) {
                if (!(pruneHere && isSystemFolderOfRoot(name)))
                    pending.append(dirPath + name);
            } else if (type == DT_REG) {
                const char *dot = strrchr(name, '.');
                if (dot && checkStrInStrList(QFile::decodeName(dot + 1), m_extensions, false))
                    emit pathFound(QFile::decodeName(dirPath + name));
            }
            if (m_elapsed.elapsed() - lastReportMs >= kReportEveryMs)
                reportProgress(QFile::decodeName(dirPath + name), startMs, lastReportMs);
        }
        closedir(dir);
    }
    return true;
}
#else
bool ThreadFindFiles::walkFolder(const QString &folder, qint64 startMs, qint64 &lastReportMs)
{
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (true) {
        if (isCancelRequested())
            return false;
        if (!it.hasNext())
            break;
        const QString path = it.next();
        if (checkStrInStrList(it.fileInfo().suffix(), m_extensions, false))
            emit pathFound(path);
        reportProgress(path, startMs, lastReportMs);
    }
    return true;
}
#endif
