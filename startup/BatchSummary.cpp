#include "BatchSummary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "Edition.h"
#include "FamilyTaxData.h"
#include "ReturnFile.h"
#include "TabWndApp.h"

namespace {
BatchSummaryTimes *g_times = nullptr;

void logLine(const QString &line)
{
    if (TabWndApp *app = TabWndApp::instance())
        app->log(line);
}

// One line of the list without its LF or CRLF; false at the end of the file.
bool readEntry(QFile &list, QByteArray &line)
{
    if (list.atEnd())
        return false;
    line = list.readLine();
    if (line.endsWith('\n')) {
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return true;
}
} // namespace

QString summarizeReturnFile(const QString &path)
{
    if (!QFileInfo(path).exists())
        return QStringLiteral("cannot find return file");
    int result = 0;
    QElapsedTimer timer;
    if (g_times)
        timer.start();
    // Nobody answers a box here: a password prompt counts as cancelled.
    QString reason;
    FamilyTaxData *family = openReturnFile(path, result, false, logLine, &reason);
    if (g_times)
        g_times->readNs += timer.nsecsElapsed();
    if (result != 0 || !family) {
        logLine(refusedReturnFileLogLine(path, result, reason));
        if (family) {
            family->clear();
            delete family;
        }
        return QStringLiteral("return file read error, read error %1").arg(result);
    }
    if (g_times)
        timer.restart();
    family->recalculateFamily(nullptr);
    const QString text = family->summaryText();
    if (g_times)
        g_times->recalcNs += timer.nsecsElapsed();
    family->clear();
    delete family;
    return text;
}

void setBatchSummaryTimes(BatchSummaryTimes *times)
{
    g_times = times;
}

void writeTaxResultFile(const QString &folder, const QString &listFile)
{
    const QString outPath = QStringLiteral("./taxresult.txt");
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        // The run still ends normally; the caller learns why nothing came.
        const QString why = QStringLiteral("cannot create %1").arg(outPath);
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        logLine(why);
        return;
    }
    if (listFile.isEmpty()) {
        out.write("====> no input file\n");
        return;
    }
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly)) {
        out.write("====> cannot open input file\n");
        return;
    }
    QByteArray line;
    while (readEntry(list, line)) {
        if (QString::fromUtf8(line).size() <= 1)
            break;
        // Blanks around the name are dropped from the path opened, not only
        // collapsed: after the folder they would be inner blanks.
        const QString path = folder + QString::fromUtf8(line).trimmed();
        out.write(line);
        out.write("\n");
        out.write(summarizeReturnFile(path.simplified()).toUtf8());
        out.write("\n\n");
        out.flush();
    }
}
