// Application log, run-file names, the filing log and the folder copy.
#include "AppServices.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "BwMessages.h"
#include "CSingleInstanceGuard.h"
#include "Edition.h"
#include "BwUtils.h"

namespace {
void writeUtf8(QFile &f, const QString &text)
{
    f.write(text.toUtf8());
}
} // namespace

void AppServices::createLogFile()
{
    // A second start (refused, allowed or a batch run) adds to the running
    // instance's log instead of wiping it.  The interactive start decides
    // by the guard it already holds or failed to take, so no second start
    // can slip in between the decision and the guard.
    const bool another = m_logStart == LogStart::Probe
                             ? CSingleInstanceGuard(CSingleInstanceGuard::programKey()).isRunning()
                             : m_logStart == LogStart::Append;
    QFile f(m_logFilePath);
    // A fresh log is emptied but still written in append mode: a refused
    // start may add its line in between, and no write may land over it.
    // (QFile drops Truncate when Append is asked too, so it is emptied by hand.)
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text) || (!another && !f.resize(0))) {
        gMsgInformation(g_editionCode,
                        CString("File folder is read only, please adjust security settings to allow program "
                                "write access!"),
                        mainWindow());
        return;
    }
    if (!another)
        f.write("Log file created\n");
}

void appendLogLine(const QString &path, const char *messageUtf8)
{
    // No log yet (a run before the folders are made): nothing to write to.
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    writeUtf8(f, QStringLiteral("Log: ") + getCurTimeStr() + QLatin1Char(' ') + QString::fromUtf8(messageUtf8)
                     + QLatin1Char('\n'));
}

void AppServices::log(const char *messageUtf8)
{
    appendLogLine(m_logFilePath, messageUtf8 ? messageUtf8 : "");
}

void AppServices::filingFilePath(CString &out, int which) const
{
    if (which)
        out = m_runPath + QStringLiteral("/netfileresult")
              + (m_config.MODEDEBUG ? QStringLiteral(".ws") : QStringLiteral(".txt"));
    else
        out = m_runPath + QStringLiteral("/netfilelog.txt");
}

int AppServices::appendNetfileLog(const CString &name, const CString &result, const CString &confirmation,
                                  const CString &message)
{
    QFile f(m_runPath + QStringLiteral("/netfilelog.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return 0;
    CString now;
    GetCurTime(now, 0);
    writeUtf8(f, QStringLiteral("Time: %1 \n").arg(now));
    writeUtf8(f, QStringLiteral("Name: %1\n").arg(name));
    writeUtf8(f, QStringLiteral("Result: %1\n").arg(result));
    writeUtf8(f, QStringLiteral("Confirmation: %1\n").arg(confirmation));
    writeUtf8(f, QStringLiteral("Msg: %1\n\n\n").arg(message));
    return 0;
}

void AppServices::efileFilePath(CString &out, int which) const
{
    out = m_runPath + (which ? QStringLiteral("/efile2result.txt") : QStringLiteral("/efile2log.txt"));
}

void AppServices::auxFilePath(CString &out, int kind) const
{
    QString name;
    switch (kind) {
    case 0: name = QStringLiteral("tddlog.txt"); break;
    case 1: name = QStringLiteral("tddlog2.txt"); break;
    case 2: name = QStringLiteral("findfiles.csv"); break;
    default: break;
    }
    out = QDir::toNativeSeparators(m_runPath + m_dirSeparator + name);
}

int AppServices::deployNoaFiles()
{
    log(m_config.noaPath);
    if (QFileInfo::exists(QDir::cleanPath(m_config.noaPath + QStringLiteral("/xnoa-html-transform.xsl")))) {
        log("noa files exists");
        return 0;
    }
    const QString source = m_config.installPath + QStringLiteral("/noa");
    if (!QFileInfo::exists(source)) {
        log("src noa not found");
        return -1;
    }
    log(copyFolderRecursively(source, m_config.noaPath, false) ? "noa file copy returns 1" : "noa file copy returns 0");
    return 0;
}

namespace {
// Copies the contents of source into target, which exists already.
void copyContents(const QDir &source, const QDir &target)
{
    const auto dirs = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : dirs) {
        target.mkpath(name);
        copyContents(QDir(source.filePath(name)), QDir(target.filePath(name)));
    }
    const auto files = source.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : files)
        QFile::copy(source.filePath(name), target.filePath(name)); // an existing target file is kept
}
} // namespace

bool copyFolderRecursively(const QString &source, const QString &target, bool replace)
{
    const QDir src(source);
    if (!src.exists())
        return false;
    QDir dst(target);
    if (dst.exists()) {
        if (!replace)
            return false;
        dst.removeRecursively();
    }
    if (!QDir().mkpath(target))
        return false;
    // Subfolders are filled by a helper that expects its target to exist:
    // going through this function again would find the just-made folder and
    // copy nothing into it.
    copyContents(src, QDir(target));
    return QDir(target).exists();
}
