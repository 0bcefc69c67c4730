#pragma once
// The batch summary run "printresult <folder> <list>": one summary line per
// listed return file, into ./taxresult.txt.
#include <QString>
#include <QtGlobal>

// Writes ./taxresult.txt.  Each list line, appended to folder as it is, names
// a return file; a line of at most one character ends the list.
void writeTaxResultFile(const QString &folder, const QString &listFile);
// The summary of one return file: its current person's status line after a
// full recalculation, or why there is none.
QString summarizeReturnFile(const QString &path);

// Where a benchmark collects the time the summaries spent reading return
// files and recalculating them; nothing is timed while none is set.
struct BatchSummaryTimes
{
    qint64 readNs = 0;
    qint64 recalcNs = 0;
};
void setBatchSummaryTimes(BatchSummaryTimes *times);
