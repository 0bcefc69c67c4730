#pragma once
#include <QString>

// Writes ./taxresult.txt for the batch arguments "printresult <folder> <list>".
void writeTaxResultFile(const QString &folder, const QString &listFile);
