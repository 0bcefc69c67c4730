#pragma once
// What a download step tells the one who watches it: progress reports (value
// and detail), the S.I.N.s entered for the download, the number of records
// saved and the notice messages.  The download progress dialog implements
// it; tests put a recorder in its place.  Workers reach it only through
// TddWebService, under the service's mutex, so an implementation must not
// wait for the GUI thread inside these calls.
#include <QByteArray>
#include <QList>
#include <QString>

class TddProgressReceiver
{
public:
    virtual ~TddProgressReceiver() = default;
    // False while the receiver does not want reports (a disabled dialog).
    virtual bool isEnabled() const { return true; }
    virtual void setProgress(int value, int detail) = 0;
    // The S.I.N.s entered for this download, in field order (UTF-8 as typed).
    virtual QList<QByteArray> enteredSins() const = 0;
    virtual void setSavedCount(int count) = 0;
    virtual void addNoticeMessage(const QString &message) = 0;
};
