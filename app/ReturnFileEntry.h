#pragma once
// One listed row of the recent return files.
#include <QString>

class ReturnFileEntry
{
public:
    int id = 0;           // tb_retfile row id
    QString taxpayerName; // name1, or "name1 & name2" for a coupled return
    QString lastOpenTime; // open_time as SQLite stored it
    QString filePath;
};
