#include "FailDevice.h"

#include <cstring>

FailDevice::FailDevice(qint64 limit, const QByteArray &data) : m_limit(limit), m_data(data) {}

bool FailDevice::seek(qint64 pos)
{
    if (pos < 0 || pos > m_data.size())
        return false;
    return QIODevice::seek(pos);
}

qint64 FailDevice::readData(char *data, qint64 maxSize)
{
    const qint64 at = pos();
    qint64 n = qMin(maxSize, qint64(m_data.size()) - at);
    n = qMin(n, m_limit - m_passed);
    if (n <= 0 && maxSize > 0 && at < m_data.size()) {
        m_failed = true;
        setErrorString(QStringLiteral("read failed after %1 bytes").arg(m_passed));
        return -1;
    }
    if (n <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + at, size_t(n));
    m_passed += n;
    return n;
}

qint64 FailDevice::writeData(const char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, m_limit - m_passed);
    if (n <= 0 && maxSize > 0) {
        m_failed = true;
        setErrorString(QStringLiteral("write failed after %1 bytes").arg(m_passed));
        return -1;
    }
    const qint64 at = pos();
    if (at + n > m_data.size())
        m_data.resize(int(at + n));
    std::memcpy(m_data.data() + at, data, size_t(n));
    m_passed += n;
    return n;
}
