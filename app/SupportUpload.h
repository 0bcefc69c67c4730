#pragma once
// Sending a return file to the maker's support page: the request itself,
// without the dialog that asks for the address and the message.
#include <QDateTime>
#include <QString>

// "MMddHHmm-" of when, then the file's own name.
QString supportUploadName(const QString &fileName, const QDateTime &when);

// Posts the file with the address and the message to the support page of
// host.  True only when the server took it (a 2xx status); every other
// outcome, a thrown client error included, is false.
bool uploadFileForHelp(const QString &host, const QString &filePath, const QString &email, const QString &message,
                       const QDateTime &when);
