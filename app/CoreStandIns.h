#pragma once
// Temporary: the common library's utilities until they are merged.
#include <QDateTime>
#include <QDir>
#include "CString.h"

inline bool makeFolderExists(const QString &path) { return QDir().mkpath(path); }
inline void GetCurTime(CString &out, int) { out = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
