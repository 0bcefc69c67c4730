#include "CField.h"
#include "CFieldList.h"

#include <QDataStream>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "FieldBytes.h"

namespace {
// Keys, line codes and labels are literals of the form classes: every
// object of a class names the same texts, so each is converted once per
// thread and shared after that.  The bytes are compared as well, so a
// pointer reused for another text is converted afresh.
size_t slotOf(const char *p)
{
    return size_t((quint64(quintptr(p)) * 0x9E3779B97F4A7C15ull) >> 32);
}

CString fromC(const char *s)
{
    if (!s)
        return CString();
    // Open addressing on the pointer; the copy of the bytes tells a pointer
    // reused for another text.
    struct Known
    {
        const char *ptr = nullptr;
        QByteArray bytes;
        CString text;
    };
    struct Table
    {
        std::vector<Known> cells = std::vector<Known>(1024);
        size_t used = 0;
    };
    thread_local Table table;
    for (;;) {
        const size_t mask = table.cells.size() - 1;
        size_t i = slotOf(s) & mask;
        while (table.cells[i].ptr && table.cells[i].ptr != s)
            i = (i + 1) & mask;
        Known &k = table.cells[i];
        if (k.ptr == s) {
            if (std::strcmp(k.bytes.constData(), s) != 0) {
                k.bytes = QByteArray(s);
                k.text = CString(k.bytes);
            }
            return k.text;
        }
        if (2 * (table.used + 1) <= table.cells.size()) {
            k.ptr = s;
            k.bytes = QByteArray(s);
            k.text = CString(k.bytes);
            ++table.used;
            return k.text;
        }
        // Half full: grow and place everything again.
        std::vector<Known> old(table.cells.size() * 2);
        old.swap(table.cells);
        const size_t bigMask = table.cells.size() - 1;
        for (Known &o : old) {
            if (!o.ptr)
                continue;
            size_t j = slotOf(o.ptr) & bigMask;
            while (table.cells[j].ptr)
                j = (j + 1) & bigMask;
            table.cells[j] = std::move(o);
        }
    }
}

// A QVariant that says "no value" converts to a value of the kind only when
// it can; these keep the conversions in one place.
bool toDouble(const QVariant &v, double &out)
{
    bool ok = false;
    double d = v.toDouble(&ok);
    if (ok)
        out = d;
    return ok;
}
bool toInt(const QVariant &v, int &out)
{
    bool ok = false;
    int i = v.toInt(&ok);
    if (ok)
        out = i;
    return ok;
}

// Dates and date-times: a null or invalid variant, or a blank text, clears
// the value; anything else must give a valid one.
QDate variantTo(const QVariant &v, const QDate *)
{
    return v.toDate();
}
QDateTime variantTo(const QVariant &v, const QDateTime *)
{
    return v.toDateTime();
}

template <class T> bool setTemporal(T &target, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        target = T();
        return true;
    }
    const T d = variantTo(v, static_cast<const T *>(nullptr));
    if (!d.isValid())
        return false;
    target = d;
    return true;
}

template <class T> bool parseTemporal(T &target, const QString &t)
{
    const QString s = t.trimmed();
    if (s.isEmpty()) {
        target = T();
        return true;
    }
    const T d = T::fromString(s, Qt::ISODate);
    if (!d.isValid())
        return false;
    target = d;
    return true;
}

template <class T> CString temporalText(const T &v)
{
    return v.isValid() ? CString(v.toString(Qt::ISODate)) : CString();
}

// A value read from a stream is taken only when the stream is still sound.
template <class T> bool keepIfRead(const QDataStream &in, T &target, const T &read)
{
    if (in.status() != QDataStream::Ok)
        return false;
    target = read;
    return true;
}

// Value encodings shared by the single-value fields and the table cells.
// A double goes as its raw bits so that a record does not depend on the
// stream's floating-point precision setting.
void writeDouble(QDataStream &out, double d)
{
    quint64 bits;
    static_assert(sizeof(bits) == sizeof(d), "double is 64-bit");
    memcpy(&bits, &d, sizeof bits);
    out << bits;
}

double readDouble(QDataStream &in)
{
    quint64 bits = 0;
    in >> bits;
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

// A date as its Julian day, or the minimum for "no date".
const qint64 kNoDay = std::numeric_limits<qint64>::min();

void writeDate(QDataStream &out, const QDate &d)
{
    out << (d.isValid() ? qint64(d.toJulianDay()) : kNoDay);
}

QDate readDate(QDataStream &in)
{
    qint64 jd = 0;
    in >> jd;
    return jd == kNoDay ? QDate() : QDate::fromJulianDay(jd);
}

// Local date and time as written by the user: day, milliseconds of the day;
// a null value as the minimum day.
void writeDateTime(QDataStream &out, const QDateTime &d)
{
    if (d.isValid())
        out << qint64(d.date().toJulianDay()) << qint32(d.time().msecsSinceStartOfDay());
    else
        out << kNoDay << qint32(0);
}

// False when the time of day is out of range; `d` is then null.
bool readDateTime(QDataStream &in, QDateTime &d)
{
    qint64 jd = 0;
    qint32 ms = 0;
    in >> jd >> ms;
    d = QDateTime();
    if (jd == kNoDay)
        return true;
    if (ms < 0 || ms >= 86400000)
        return false;
    d = QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms));
    return true;
}
} // namespace

// ---------------------------------------------------------------- CField

CField::CField(CFieldList *owner, const char *key, const char *line, const char *label, int page, quint32 flags)
    : m_key(fromC(key)), m_lineText(line), m_labelText(label), m_page(page), m_flags(flags)
{
    if (owner)
        owner->addField(this);
}

CString CField::line() const
{
    return fromC(m_lineText);
}

CString CField::label() const
{
    return m_labelSet ? m_label : fromC(m_labelText);
}

int CField::netfileLine() const
{
    return line().toInt();
}

CField::~CField()
{
    if (m_owner)
        m_owner->removeField(this);
}

void CField::appendValueBytes(fieldbytes::Sink &out) const
{
    QByteArray value;
    {
        QDataStream vs(&value, QIODevice::WriteOnly);
        fieldbytes::pin(vs);
        writeValue(vs);
    }
    out.append(value.constData(), value.size());
}

CField::BytesRead CField::readValueBytes(const char *data, int size)
{
    const QByteArray value = QByteArray::fromRawData(data, size);
    QDataStream vs(value);
    fieldbytes::pin(vs);
    return readValue(vs) ? BytesOk : BytesBadValue;
}

// ---------------------------------------------------------------- CStringField

int CStringField::s_largeVersion = 0;
int CStringField::s_largeSize = 0;

CStringField::CStringField(CFieldList *owner, const char *key, const char *line, const char *label, int page,
                           quint32 flags, const QString &def)
    : CValueField(owner, key, line, label, page, flags, def)
{}

CStringField::CStringField(int, const char *def, int width, quint32 flags)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, flags & ~quint32(FF_OWN_MASK), fromC(def)), m_width(width)
{}

CString CStringField::RemoveBlanks() const
{
    QString s = m_value;
    s.remove(QLatin1Char(' '));
    return CString(s);
}

void CStringField::setLargeSizeSerializeOption(int version, int size)
{
    s_largeVersion = version;
    s_largeSize = size;
}

void CStringField::writeValue(QDataStream &out) const
{
    out << QString(m_value);
}

bool CStringField::readValue(QDataStream &in)
{
    QString s;
    in >> s;
    return keepIfRead(in, m_value, CString(s));
}

void CStringField::appendValueBytes(fieldbytes::Sink &out) const
{
    fieldbytes::putString(out, m_value);
}

CField::BytesRead CStringField::readValueBytes(const char *data, int size)
{
    fieldbytes::Cursor c(data, size);
    QString v;
    if (!c.string(v))
        return BytesBadValue;
    m_value = v;
    return BytesOk;
}

// ---------------------------------------------------------------- CFloatField

int CFloatField::p_for_harrowmere = 0;

CFloatField::CFloatField(CFieldList *owner, const char *key, const char *line, const char *label, int page,
                         quint32 flags, double def)
    : CValueField(owner, key, line, label, page, flags, def)
{}

CFloatField::CFloatField(double init, int attr)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, quint32(attr) & ~quint32(FF_OWN_MASK), init)
{}

CFloatField::CFloatField(bool, double init, int, bool, int attr, int, quint32 flags)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, (quint32(attr) | flags) & ~quint32(FF_OWN_MASK), init)
{}

bool CFloatField::setValue(const QVariant &v)
{
    return toDouble(v, m_value);
}

CString CFloatField::text() const
{
    return CString(QString::number(m_value, 'f', 2));
}

bool CFloatField::setText(const QString &t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char(','));
    s.remove(QLatin1Char('$'));
    if (s.isEmpty()) {
        m_value = 0.0;
        return true;
    }
    bool ok = false;
    double d = s.toDouble(&ok);
    if (ok)
        m_value = d;
    return ok;
}

void CFloatField::writeValue(QDataStream &out) const
{
    writeDouble(out, m_value);
}

bool CFloatField::readValue(QDataStream &in)
{
    const double d = readDouble(in);
    return keepIfRead(in, m_value, d);
}

void CFloatField::appendValueBytes(fieldbytes::Sink &out) const
{
    fieldbytes::putDouble(out, m_value);
}

CField::BytesRead CFloatField::readValueBytes(const char *data, int size)
{
    fieldbytes::Cursor c(data, size);
    return c.f64(m_value) ? BytesOk : BytesBadValue;
}

// ---------------------------------------------------------------- CIntField

CIntField::CIntField(CFieldList *owner, const char *key, const char *line, const char *label, int page, quint32 flags,
                     int def)
    : CValueField(owner, key, line, label, page, flags, def)
{}

CIntField::CIntField(int init, int attr)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, quint32(attr) & ~quint32(FF_OWN_MASK), init)
{}

CIntField::CIntField(int init, int, int attr)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, quint32(attr) & ~quint32(FF_OWN_MASK), init)
{}

bool CIntField::setValue(const QVariant &v)
{
    int i = 0;
    if (!toInt(v, i))
        return false;
    m_value = i;
    return true;
}

bool CIntField::setText(const QString &t)
{
    QString s = t.trimmed();
    if (s.isEmpty()) {
        m_value = 0;
        return true;
    }
    bool ok = false;
    int i = s.toInt(&ok);
    if (ok)
        m_value = i;
    return ok;
}

void CIntField::writeValue(QDataStream &out) const
{
    out << m_value;
}

bool CIntField::readValue(QDataStream &in)
{
    qint32 v = 0;
    in >> v;
    return keepIfRead(in, m_value, v);
}

void CIntField::appendValueBytes(fieldbytes::Sink &out) const
{
    fieldbytes::put32(out, quint32(m_value));
}

CField::BytesRead CIntField::readValueBytes(const char *data, int size)
{
    fieldbytes::Cursor c(data, size);
    return c.i32(m_value) ? BytesOk : BytesBadValue;
}

// ---------------------------------------------------------------- CBoolField

CBoolField::CBoolField(CFieldList *owner, const char *key, const char *line, const char *label, int page, quint32 flags,
                       bool def)
    : CValueField(owner, key, line, label, page, flags, def ? 1 : 0)
{}

CBoolField::CBoolField(int init, int attr)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, quint32(attr) & ~quint32(FF_OWN_MASK), init)
{}

bool CBoolField::setValue(const QVariant &v)
{
    if (!v.isValid())
        return false;
    m_value = v.toBool() ? 1 : 0;
    return true;
}

bool CBoolField::setText(const QString &t)
{
    const QString s = t.trimmed().toLower();
    if (s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("yes")) {
        m_value = 1;
        return true;
    }
    if (s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("false") || s == QLatin1String("no")) {
        m_value = 0;
        return true;
    }
    return false;
}

void CBoolField::writeValue(QDataStream &out) const
{
    out << m_value;
}

bool CBoolField::readValue(QDataStream &in)
{
    qint32 v = 0;
    in >> v;
    return keepIfRead(in, m_value, v);
}

void CBoolField::appendValueBytes(fieldbytes::Sink &out) const
{
    fieldbytes::put32(out, quint32(m_value));
}

CField::BytesRead CBoolField::readValueBytes(const char *data, int size)
{
    fieldbytes::Cursor c(data, size);
    return c.i32(m_value) ? BytesOk : BytesBadValue;
}

// ---------------------------------------------------------------- CDateField

CDateField::CDateField(CFieldList *owner, const char *key, const char *line, const char *label, int page, quint32 flags,
                       const QDate &def)
    : CValueField(owner, key, line, label, page, flags, def)
{}

CDateField::CDateField(int, int attr)
    : CValueField(nullptr, nullptr, nullptr, nullptr, 0, quint32(attr) & ~quint32(FF_OWN_MASK), QDate())
{}

bool CDateField::setValue(const QVariant &v)
{
    return setTemporal(m_value, v);
}
CString CDateField::text() const
{
    return temporalText(m_value);
}
bool CDateField::setText(const QString &t)
{
    return parseTemporal(m_value, t);
}
void CDateField::writeValue(QDataStream &out) const
{
    writeDate(out, m_value);
}

bool CDateField::readValue(QDataStream &in)
{
    const QDate d = readDate(in);
    return keepIfRead(in, m_value, d);
}

void CDateField::appendValueBytes(fieldbytes::Sink &out) const
{
    fieldbytes::putDate(out, m_value);
}

CField::BytesRead CDateField::readValueBytes(const char *data, int size)
{
    fieldbytes::Cursor c(data, size);
    return c.date(m_value) ? BytesOk : BytesBadValue;
}

// ---------------------------------------------------------------- CDateTimeField

CDateTimeField::CDateTimeField(CFieldList *owner, const char *key, const char *line, const char *label, int page,
                               quint32 flags, const QDateTime &def)
    : CValueField(owner, key, line, label, page, flags, def)
{}

bool CDateTimeField::setValue(const QVariant &v)
{
    return setTemporal(m_value, v);
}
CString CDateTimeField::text() const
{
    return temporalText(m_value);
}
bool CDateTimeField::setText(const QString &t)
{
    return parseTemporal(m_value, t);
}
void CDateTimeField::writeValue(QDataStream &out) const
{
    writeDateTime(out, m_value);
}

bool CDateTimeField::readValue(QDataStream &in)
{
    QDateTime d;
    return readDateTime(in, d) && keepIfRead(in, m_value, d);
}

void CDateTimeField::appendValueBytes(fieldbytes::Sink &out) const
{
    fieldbytes::putDateTime(out, m_value);
}

CField::BytesRead CDateTimeField::readValueBytes(const char *data, int size)
{
    fieldbytes::Cursor c(data, size);
    QDateTime d;
    if (!c.dateTime(d))
        return BytesBadValue;
    m_value = d;
    return BytesOk;
}

// ---------------------------------------------------------------- CTableField

CTableField::CTableField(CFieldList *owner, const char *key, std::initializer_list<Column> columns, const char *label,
                         int page, quint32 flags)
    : CField(owner, key, nullptr, label, page, flags)
{
    for (const Column &c : columns)
        m_columns.append(Col{fromC(c.key), c.kind});
}

CTableField &CTableField::operator=(const CTableField &o)
{
    copyValueFrom(o);
    return *this;
}

int CTableField::columnIndex(const QString &key) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].key == key)
            return i;
    return -1;
}

QVariant CTableField::defaultOf(CField::Kind k)
{
    switch (k) {
    case KindString: return QVariant(QString());
    case KindFloat: return QVariant(0.0);
    case KindInt: return QVariant(0);
    case KindBool: return QVariant(false);
    case KindDate: return QVariant(QDate());
    case KindDateTime: return QVariant(QDateTime());
    default: return QVariant();
    }
}

QVariant CTableField::convertTo(CField::Kind k, const QVariant &v)
{
    switch (k) {
    case KindString: return QVariant(v.toString());
    case KindFloat: return QVariant(v.toDouble());
    case KindInt: return QVariant(v.toInt());
    case KindBool: return QVariant(v.toBool());
    case KindDate: return QVariant(v.toDate());
    case KindDateTime: return QVariant(v.toDateTime());
    default: return QVariant();
    }
}

void CTableField::setRowCount(int n)
{
    n = qMax(0, n);
    const int old = m_rows.size();
    m_rows.resize(n);
    for (int r = old; r < n; ++r) {
        m_rows[r].resize(m_columns.size());
        for (int c = 0; c < m_columns.size(); ++c)
            m_rows[r][c] = defaultOf(m_columns[c].kind);
    }
}

int CTableField::appendRow()
{
    setRowCount(m_rows.size() + 1);
    return m_rows.size() - 1;
}

void CTableField::removeRow(int row)
{
    if (row >= 0 && row < m_rows.size())
        m_rows.remove(row);
}

QVariant CTableField::cell(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_columns.size())
        return col >= 0 && col < m_columns.size() ? defaultOf(m_columns[col].kind) : QVariant();
    return m_rows[row][col];
}

bool CTableField::setCell(int row, int col, const QVariant &v)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_columns.size())
        return false;
    m_rows[row][col] = convertTo(m_columns[col].kind, v);
    return true;
}

double CTableField::columnSum(int col) const
{
    double sum = 0.0;
    for (int r = 0; r < m_rows.size(); ++r)
        sum += num(r, col);
    return sum;
}

bool CTableField::copyValueFrom(const CField &other)
{
    if (other.kind() != kind())
        return false;
    const auto &o = static_cast<const CTableField &>(other);
    if (&o == this)
        return true;
    // Matched by column key so that copies between versions stay sound.
    m_rows.clear();
    setRowCount(o.rowCount());
    for (int c = 0; c < m_columns.size(); ++c) {
        const int oc = o.columnIndex(m_columns[c].key);
        if (oc < 0 || o.m_columns[oc].kind != m_columns[c].kind)
            continue;
        for (int r = 0; r < m_rows.size(); ++r)
            m_rows[r][c] = o.m_rows[r][oc];
    }
    return true;
}

static bool sameCell(CField::Kind k, const QVariant &a, const QVariant &b)
{
    switch (k) {
    case CField::KindFloat: return CFloatField::same(a.toDouble(), b.toDouble());
    case CField::KindDate: return a.toDate() == b.toDate();
    case CField::KindDateTime: return a.toDateTime() == b.toDateTime();
    default: return a == b;
    }
}

bool CTableField::sameValue(const CField &other) const
{
    if (other.kind() != kind())
        return false;
    const auto &o = static_cast<const CTableField &>(other);
    if (o.m_rows.size() != m_rows.size() || o.m_columns.size() != m_columns.size())
        return false;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (o.m_columns[c].key != m_columns[c].key || o.m_columns[c].kind != m_columns[c].kind)
            return false;
        for (int r = 0; r < m_rows.size(); ++r)
            if (!sameCell(m_columns[c].kind, m_rows[r][c], o.m_rows[r][c]))
                return false;
    }
    return true;
}

QVariant CTableField::value() const
{
    QVariantList rows;
    for (const auto &r : m_rows)
        rows.append(QVariant(QVariantList(r.begin(), r.end())));
    return rows;
}

bool CTableField::setValue(const QVariant &v)
{
    if (v.type() != QVariant::List)
        return false;
    const QVariantList rows = v.toList();
    m_rows.clear();
    setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantList cells = rows[r].toList();
        for (int c = 0; c < m_columns.size() && c < cells.size(); ++c)
            setCell(r, c, cells[c]);
    }
    return true;
}

CString CTableField::text() const
{
    QStringList lines;
    for (const auto &r : m_rows) {
        QStringList cells;
        for (int c = 0; c < m_columns.size(); ++c) {
            const QVariant &v = r[c];
            switch (m_columns[c].kind) {
            case KindFloat: cells << QString::number(v.toDouble(), 'f', 2); break;
            case KindBool: cells << (v.toBool() ? QStringLiteral("1") : QStringLiteral("0")); break;
            case KindDate: cells << v.toDate().toString(Qt::ISODate); break;
            case KindDateTime: cells << v.toDateTime().toString(Qt::ISODate); break;
            default: cells << v.toString(); break;
            }
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return CString(lines.join(QLatin1Char('\n')));
}

bool CTableField::setText(const QString &t)
{
    m_rows.clear();
    if (t.isEmpty())
        return true;
    const QStringList lines = t.split(QLatin1Char('\n'));
    setRowCount(lines.size());
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(QLatin1Char('\t'));
        for (int c = 0; c < m_columns.size() && c < cells.size(); ++c) {
            const Kind k = m_columns[c].kind;
            if (k == KindDate)
                setCell(r, c, QDate::fromString(cells[c], Qt::ISODate));
            else if (k == KindDateTime)
                setCell(r, c, QDateTime::fromString(cells[c], Qt::ISODate));
            else if (k == KindBool)
                setCell(r, c, cells[c] == QLatin1String("1"));
            else
                setCell(r, c, cells[c]);
        }
    }
    return true;
}

// Cell encoding per kind; the same bytes the single-value fields write.
static void writeCell(QDataStream &out, CField::Kind k, const QVariant &v)
{
    switch (k) {
    case CField::KindString: out << v.toString(); break;
    case CField::KindFloat: writeDouble(out, v.toDouble()); break;
    case CField::KindInt: out << qint32(v.toInt()); break;
    case CField::KindBool: out << qint32(v.toBool() ? 1 : 0); break;
    case CField::KindDate: writeDate(out, v.toDate()); break;
    case CField::KindDateTime: writeDateTime(out, v.toDateTime()); break;
    default: break;
    }
}

static bool readCell(QDataStream &in, CField::Kind k, QVariant &v)
{
    switch (k) {
    case CField::KindString: {
        QString s;
        in >> s;
        v = s;
        break;
    }
    case CField::KindFloat: v = readDouble(in); break;
    case CField::KindInt:
    case CField::KindBool: {
        qint32 i = 0;
        in >> i;
        v = k == CField::KindInt ? QVariant(int(i)) : QVariant(i != 0);
        break;
    }
    case CField::KindDate: v = readDate(in); break;
    case CField::KindDateTime: {
        QDateTime d;
        readDateTime(in, d); // out of range reads as no date
        v = d;
        break;
    }
    default: return false;
    }
    return in.status() == QDataStream::Ok;
}

static bool isCellKind(int k)
{
    return k >= CField::KindString && k <= CField::KindDateTime;
}

void CTableField::writeValue(QDataStream &out) const
{
    out << quint32(m_columns.size());
    for (const Col &c : m_columns)
        out << QString(c.key) << quint8(c.kind);
    out << quint32(m_rows.size());
    for (const auto &r : m_rows)
        for (int c = 0; c < m_columns.size(); ++c)
            writeCell(out, m_columns[c].kind, r[c]);
}

bool CTableField::readValue(QDataStream &in)
{
    m_rows.clear();
    quint32 ncol = 0;
    in >> ncol;
    // A column needs at least five bytes; more columns than bytes left is damage.
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    if (in.status() != QDataStream::Ok || qint64(ncol) * 5 > left)
        return false;
    struct InCol
    {
        int own;
        CField::Kind kind;
    };
    QVector<InCol> cols;
    for (quint32 i = 0; i < ncol; ++i) {
        QString key;
        quint8 k = 0;
        in >> key >> k;
        if (in.status() != QDataStream::Ok || !isCellKind(k))
            return false;
        int own = columnIndex(key);
        if (own >= 0 && m_columns[own].kind != CField::Kind(k))
            own = -1; // same key, other kind: read and drop
        cols.append(InCol{own, CField::Kind(k)});
    }
    quint32 nrows = 0;
    in >> nrows;
    const qint64 rest = in.device() ? in.device()->bytesAvailable() : 0;
    // Every row takes at least one byte per column (four in practice).
    // A table is always written with its own columns: rows without any
    // column are damage, refused before anything is allocated for them.
    if (in.status() != QDataStream::Ok || (ncol > 0 && qint64(nrows) * ncol > rest) || (ncol == 0 && nrows > 0))
        return false;
    setRowCount(int(nrows));
    for (quint32 r = 0; r < nrows; ++r) {
        for (const InCol &c : cols) {
            QVariant v;
            if (!readCell(in, c.kind, v)) {
                m_rows.clear();
                return false;
            }
            if (c.own >= 0)
                m_rows[int(r)][c.own] = v;
        }
    }
    return true;
}

void CTableField::appendValueBytes(fieldbytes::Sink &out) const
{
    using namespace fieldbytes;
    put32(out, quint32(m_columns.size()));
    for (const Col &c : m_columns) {
        putString(out, c.key);
        put8(out, quint8(c.kind));
    }
    put32(out, quint32(m_rows.size()));
    for (const auto &r : m_rows) {
        for (int c = 0; c < m_columns.size(); ++c) {
            const QVariant &v = r[c];
            switch (m_columns[c].kind) {
            case KindString: putString(out, v.toString()); break;
            case KindFloat: putDouble(out, v.toDouble()); break;
            case KindInt: put32(out, quint32(qint32(v.toInt()))); break;
            case KindBool: put32(out, v.toBool() ? 1u : 0u); break;
            case KindDate: putDate(out, v.toDate()); break;
            case KindDateTime: putDateTime(out, v.toDateTime()); break;
            default: break;
            }
        }
    }
}

// The byte form of readValue: the same checks in the same order.
CField::BytesRead CTableField::readValueBytes(const char *data, int size)
{
    using namespace fieldbytes;
    m_rows.clear();
    Cursor in(data, size);
    quint32 ncol = 0;
    if (!in.u32(ncol) || qint64(ncol) * 5 > in.left())
        return BytesBadValue;
    struct InCol
    {
        int own;
        CField::Kind kind;
    };
    QVector<InCol> cols;
    cols.reserve(int(ncol));
    for (quint32 i = 0; i < ncol; ++i) {
        QString key;
        quint8 k = 0;
        if (!in.string(key) || !in.u8(k) || !isCellKind(k))
            return BytesBadValue;
        int own = columnIndex(key);
        if (own >= 0 && m_columns[own].kind != CField::Kind(k))
            own = -1;
        cols.append(InCol{own, CField::Kind(k)});
    }
    quint32 nrows = 0;
    if (!in.u32(nrows))
        return BytesBadValue;
    if (ncol == 0)
        return nrows == 0 ? BytesOk : BytesDamaged;
    if (qint64(nrows) * ncol > in.left())
        return BytesBadValue;
    setRowCount(int(nrows));
    for (quint32 r = 0; r < nrows; ++r) {
        for (const InCol &c : cols) {
            QVariant v;
            bool ok = true;
            switch (c.kind) {
            case KindString: {
                QString t;
                ok = in.string(t);
                v = t;
                break;
            }
            case KindFloat: {
                double d = 0;
                ok = in.f64(d);
                v = d;
                break;
            }
            case KindInt: {
                qint32 i = 0;
                ok = in.i32(i);
                v = int(i);
                break;
            }
            case KindBool: {
                qint32 i = 0;
                ok = in.i32(i);
                v = i != 0;
                break;
            }
            case KindDate: {
                QDate d;
                ok = in.date(d);
                v = d;
                break;
            }
            case KindDateTime: {
                // Out of range reads as no date, as in the stream reader.
                QDateTime d;
                ok = in.dateTime(d, true);
                v = d;
                break;
            }
            default: ok = false; break;
            }
            if (!ok) {
                m_rows.clear();
                return BytesBadValue;
            }
            if (c.own >= 0)
                m_rows[int(r)][c.own] = v;
        }
    }
    return BytesOk;
}
