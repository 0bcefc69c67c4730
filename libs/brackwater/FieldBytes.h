#pragma once
// Field values and keyed-value framing as bytes: the encodings QDataStream
// gives them in MyDataStream's settings (big-endian, version pinned), read
// and written straight on memory.  Records hold thousands of small values,
// and a stream per value cost most of the reading time.
#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace fieldbytes {

// The stream settings every value is written with.
inline void pin(QDataStream &s)
{
    s.setVersion(QDataStream::Qt_5_12);
    s.setByteOrder(QDataStream::BigEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

// "No date" in a date value: the smallest Julian day.
constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();
// What QDataStream writes as the length of a null string or byte array.
constexpr quint32 kNullLength = 0xffffffffu;
constexpr int kMsecsPerDay = 86400000;

// Appends to a byte array through a raw pointer: the array grows by
// doubling and is cut to the bytes written when the sink goes away.
class Sink
{
public:
    explicit Sink(QByteArray &out) : m_out(out), m_size(out.size()), m_cap(out.size()) { m_data = m_out.data(); }
    ~Sink() { m_out.resize(m_size); }
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    // Room for n more bytes, to be filled by the caller.
    char *grab(int n)
    {
        if (m_size + n > m_cap)
            grow(n);
        char *p = m_data + m_size;
        m_size += n;
        return p;
    }
    void append(const char *data, int n)
    {
        if (n > 0)
            std::memcpy(grab(n), data, size_t(n));
    }
    int size() const { return m_size; }
    char *at(int pos) { return m_data + pos; }

private:
    void grow(int n)
    {
        m_cap = qMax(2 * m_cap, m_size + n + 4096);
        m_out.resize(m_cap);
        m_data = m_out.data();
    }
    QByteArray &m_out;
    char *m_data = nullptr;
    int m_size;
    int m_cap;
};

inline void put8(Sink &out, quint8 v)
{
    *out.grab(1) = char(v);
}

inline void put16(Sink &out, quint16 v)
{
    qToBigEndian(v, out.grab(2));
}

inline void put32(Sink &out, quint32 v)
{
    qToBigEndian(v, out.grab(4));
}

inline void put64(Sink &out, quint64 v)
{
    qToBigEndian(v, out.grab(8));
}

inline void putDouble(Sink &out, double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    put64(out, bits);
}

// As QDataStream writes a QString: byte length (or the null mark), UTF-16.
inline void putString(Sink &out, const QString &s)
{
    if (s.isNull()) {
        put32(out, kNullLength);
        return;
    }
    const int n = s.size();
    put32(out, quint32(n) * 2);
    char *p = out.grab(2 * n);
    const ushort *u = s.utf16();
    for (int i = 0; i < n; ++i) {
        p[2 * i] = char(u[i] >> 8);
        p[2 * i + 1] = char(u[i] & 0xff);
    }
}

inline void putDate(Sink &out, const QDate &d)
{
    put64(out, quint64(d.isValid() ? qint64(d.toJulianDay()) : kNoDay));
}

inline void putDateTime(Sink &out, const QDateTime &d)
{
    if (d.isValid()) {
        put64(out, quint64(qint64(d.date().toJulianDay())));
        put32(out, quint32(qint32(d.time().msecsSinceStartOfDay())));
    } else {
        put64(out, quint64(kNoDay));
        put32(out, 0);
    }
}

// The same encodings through a stream, for devices other than memory.
// A double goes as its raw bits so that a record does not depend on the
// stream's floating-point precision setting.
inline void writeDouble(QDataStream &out, double d)
{
    quint64 bits;
    static_assert(sizeof(bits) == sizeof(d), "double is 64-bit");
    std::memcpy(&bits, &d, sizeof bits);
    out << bits;
}

inline double readDouble(QDataStream &in)
{
    quint64 bits = 0;
    in >> bits;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// A date as its Julian day, or kNoDay for "no date".
inline void writeDate(QDataStream &out, const QDate &d)
{
    out << (d.isValid() ? qint64(d.toJulianDay()) : kNoDay);
}

inline QDate readDate(QDataStream &in)
{
    qint64 jd = 0;
    in >> jd;
    return jd == kNoDay ? QDate() : QDate::fromJulianDay(jd);
}

// Local date and time as written by the user: day, milliseconds of the day;
// a null value as the minimum day.
inline void writeDateTime(QDataStream &out, const QDateTime &d)
{
    if (d.isValid())
        out << qint64(d.date().toJulianDay()) << qint32(d.time().msecsSinceStartOfDay());
    else
        out << kNoDay << qint32(0);
}

// False when the time of day is out of range; `d` is then null.
inline bool readDateTime(QDataStream &in, QDateTime &d)
{
    qint64 jd = 0;
    qint32 ms = 0;
    in >> jd >> ms;
    d = QDateTime();
    if (jd == kNoDay)
        return true;
    if (ms < 0 || ms >= kMsecsPerDay)
        return false;
    d = QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms));
    return true;
}

// Reads from [data, data + size); every getter answers false, and takes
// nothing, when the bytes run out or do not hold the value.
class Cursor
{
public:
    Cursor(const char *data, qint64 size) : m_p(data), m_end(data + size) {}

    qint64 left() const { return m_end - m_p; }
    const char *pos() const { return m_p; }

    bool skip(qint64 n)
    {
        if (n < 0 || n > left())
            return false;
        m_p += n;
        return true;
    }
    bool u8(quint8 &v)
    {
        if (left() < 1)
            return false;
        v = quint8(*m_p++);
        return true;
    }
    bool u16(quint16 &v)
    {
        if (left() < 2)
            return false;
        v = qFromBigEndian<quint16>(m_p);
        m_p += 2;
        return true;
    }
    bool u32(quint32 &v)
    {
        if (left() < 4)
            return false;
        v = qFromBigEndian<quint32>(m_p);
        m_p += 4;
        return true;
    }
    bool i32(qint32 &v)
    {
        quint32 u = 0;
        if (!u32(u))
            return false;
        v = qint32(u);
        return true;
    }
    bool u64(quint64 &v)
    {
        if (left() < 8)
            return false;
        v = qFromBigEndian<quint64>(m_p);
        m_p += 8;
        return true;
    }
    bool f64(double &d)
    {
        quint64 bits = 0;
        if (!u64(bits))
            return false;
        std::memcpy(&d, &bits, sizeof d);
        return true;
    }
    // A length-framed block (QByteArray form): its bytes stay where they are.
    bool bytes(const char *&data, int &size)
    {
        quint32 n = 0;
        if (!u32(n))
            return false;
        data = m_p;
        if (n == kNullLength) {
            size = 0;
            return true;
        }
        if (qint64(n) > left())
            return false;
        size = int(n);
        m_p += n;
        return true;
    }
    // The UTF-16 bytes of a string without decoding them; chars < 0 for a
    // null string.  An odd length is damage, as for QDataStream.
    bool rawString(const char *&data, int &chars)
    {
        quint32 n = 0;
        if (!u32(n))
            return false;
        data = m_p;
        if (n == kNullLength) {
            chars = -1;
            return true;
        }
        if ((n & 1u) || qint64(n) > left())
            return false;
        chars = int(n / 2);
        m_p += n;
        return true;
    }
    // QDataStream's rules: the null mark gives a null string, 0 an empty one.
    bool string(QString &s)
    {
        const char *data = nullptr;
        int chars = 0;
        if (!rawString(data, chars))
            return false;
        if (chars < 0) {
            s = QString();
        } else if (chars == 0) {
            s = QString(QLatin1String(""));
        } else {
            s = QString(chars, Qt::Uninitialized);
            qFromBigEndian<quint16>(data, chars, s.data());
        }
        return true;
    }
    bool date(QDate &d)
    {
        quint64 jd = 0;
        if (!u64(jd))
            return false;
        d = qint64(jd) == kNoDay ? QDate() : QDate::fromJulianDay(qint64(jd));
        return true;
    }
    // A time of day out of range is damage, or (lenient) no date at all.
    bool dateTime(QDateTime &d, bool lenient = false)
    {
        quint64 jd = 0;
        qint32 ms = 0;
        if (!u64(jd) || !i32(ms))
            return false;
        d = QDateTime();
        if (qint64(jd) == kNoDay)
            return true;
        if (ms < 0 || ms >= kMsecsPerDay)
            return lenient;
        d = QDateTime(QDate::fromJulianDay(qint64(jd)), QTime::fromMSecsSinceStartOfDay(ms));
        return true;
    }

private:
    const char *m_p;
    const char *m_end;
};

} // namespace fieldbytes
