#pragma once
// The stream every document and form record is written to: big-endian,
// doubles in full precision, the Qt stream version pinned so that files do
// not change with the Qt library.
#include <QDataStream>

class MyDataStream : public QDataStream
{
public:
    static constexpr int kStreamVersion = QDataStream::Qt_5_12;

    explicit MyDataStream(QIODevice *device) : QDataStream(device) { pin(); }
    MyDataStream(QByteArray *a, QIODevice::OpenMode mode) : QDataStream(a, mode) { pin(); }
    explicit MyDataStream(const QByteArray &a) : QDataStream(a) { pin(); }

    bool IsStoring() const
    {
        return device() && (device()->openMode() & QIODevice::WriteOnly)
               && !(device()->openMode() & QIODevice::ReadOnly);
    }
    bool IsLoading() const { return !IsStoring(); }
    // Raw read of len bytes; answers the count read (short at the end of data).
    int Read(void *buf, int len) { return readRawData(static_cast<char *>(buf), len); }
    bool ok() const { return status() == QDataStream::Ok; }

private:
    void pin()
    {
        setVersion(kStreamVersion);
        setByteOrder(QDataStream::BigEndian);
        setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
};
