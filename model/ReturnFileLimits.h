#pragma once
// What may be opened as a return file at all.  Asked before opening: a FIFO
// blocks in open and a device is read without end.  openReturnFile refuses
// anything else unopened, with the damaged-file box and result -1.
#include <QString>
#include <QtGlobal>

namespace ReturnFile {

// No return comes near this size; anything larger is refused unread.
constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;

// An existing regular file (symbolic links followed) of at most kMaxFileBytes.
bool isReturnFileCandidate(const QString &path);

} // namespace ReturnFile
