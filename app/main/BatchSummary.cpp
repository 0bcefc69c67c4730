#include "BatchSummary.h"
#include <QFile>

void writeTaxResultFile(const QString &folder, const QString &listFile)
{
    Q_UNUSED(folder);
    QFile out(QStringLiteral("./taxresult.txt"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    if (listFile.isEmpty()) {
        out.write("====> no input file\n");
        return;
    }
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.write("====> cannot open input file\n");
        return;
    }
    // The summaries of the listed return files are written by the batch
    // summary code once the return-file reader exists.
}
