#pragma once
// A random-access device over bytes in memory that fails once a given number
// of bytes has passed, reading or writing: a disk that fills up, a file cut
// short under the reader.  Reads and writes up to the limit succeed (a write
// across it takes the part before it); at the limit each read or write fails
// with an error.
#include <QByteArray>
#include <QIODevice>

class FailDevice : public QIODevice
{
public:
    // limit: bytes that pass before the failure; data: what a reader gets.
    explicit FailDevice(qint64 limit, const QByteArray &data = QByteArray());

    const QByteArray &bytes() const { return m_data; }
    bool failed() const { return m_failed; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    qint64 m_limit;
    qint64 m_passed = 0;
    bool m_failed = false;
    QByteArray m_data;
};
