#pragma once
// Test fixture step: an empty database in a test folder.
#include <QString>

class CSqliteDBManager;

// Closes db, removes its file from folder and opens a new one there; returns
// the open result (0 when the empty database is ready).
int openFreshDatabase(CSqliteDBManager &db, const QString &folder);
