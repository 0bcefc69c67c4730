#include "CFieldList.h"

#include <QBuffer>
#include <QDataStream>

#include "FieldBytes.h"

namespace {
// True when the key's UTF-16 text equals the big-endian bytes of a record.
bool keyEquals(const CString &key, const char *data, int chars)
{
    if (key.size() != chars)
        return false;
    const ushort *u = key.utf16();
    const uchar *b = reinterpret_cast<const uchar *>(data);
    for (int i = 0; i < chars; ++i)
        if (u[i] != ushort((b[2 * i] << 8) | b[2 * i + 1]))
            return false;
    return true;
}

// Every kind a writer has written; another byte there is damage, not data.
bool isKnownKind(quint8 kind)
{
    return kind >= CField::KindString && kind <= CField::KindTable;
}
} // namespace

CFieldList::~CFieldList()
{
    // The fields are members of the derived class and are gone already, or
    // outlive the list (field sets built without an owner); either way they
    // must not call back into this list.
    for (CField *f : m_fields)
        f->m_owner = nullptr;
}

void CFieldList::addField(CField *f)
{
    if (!f || f->m_owner == this)
        return;
    if (f->m_owner)
        f->m_owner->removeField(f);
    f->m_owner = this;
    // Forms hold dozens of fields: skip the first few regrowths.
    if (m_fields.isEmpty())
        m_fields.reserve(32);
    m_fields.append(f);
}

void CFieldList::removeField(CField *f)
{
    // Members go in reverse order of construction: the last one first.
    if (!m_fields.isEmpty() && m_fields.constLast() == f) {
        m_fields.removeLast();
        f->m_owner = nullptr;
        return;
    }
    const int i = m_fields.lastIndexOf(f);
    if (i >= 0) {
        m_fields.remove(i);
        f->m_owner = nullptr;
    }
}

CField *CFieldList::findField(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (CField *f : m_fields)
        if (f->key() == key)
            return f;
    return nullptr;
}

void CFieldList::resetFields()
{
    for (CField *f : m_fields)
        f->reset();
}

void CFieldList::copyFieldsFrom(const CFieldList &other, quint32 skipFlags)
{
    if (&other == this)
        return;
    const bool sameLayout = other.m_fields.size() == m_fields.size();
    for (int i = 0; i < m_fields.size(); ++i) {
        CField *f = m_fields[i];
        if (f->flags() & skipFlags)
            continue;
        // Objects of one class hold their fields in one order; fall back to
        // the key when the layouts differ.
        const CField *src = nullptr;
        if (sameLayout && other.m_fields[i]->key() == f->key())
            src = other.m_fields[i];
        else
            src = other.findField(f->key());
        if (src)
            f->copyValueFrom(*src);
    }
}

bool CFieldList::sameFields(const CFieldList &other, quint32 skipFlags) const
{
    if (other.m_fields.size() != m_fields.size())
        return false;
    for (int i = 0; i < m_fields.size(); ++i) {
        const CField *a = m_fields[i];
        const CField *b = other.m_fields[i];
        if (a->key() != b->key() || a->kind() != b->kind())
            return false;
        if (a->flags() & skipFlags)
            continue;
        if (!a->sameValue(*b))
            return false;
    }
    return true;
}

CField *CFieldList::matchKey(const char *data, int chars, int &hint) const
{
    if (chars <= 0)
        return nullptr;
    // Records are written in list order: look on from the last match first.
    const int n = m_fields.size();
    for (int k = 0; k < n; ++k) {
        int i = hint + k;
        if (i >= n)
            i -= n;
        CField *f = m_fields[i];
        if (keyEquals(f->key(), data, chars)) {
            hint = i + 1 < n ? i + 1 : 0;
            return f;
        }
    }
    return nullptr;
}

void CFieldList::writeKeyedValues(QDataStream &out, quint32 skipFlags) const
{
    if (out.byteOrder() != QDataStream::BigEndian) {
        writeKeyedValuesStream(out, skipFlags);
        return;
    }
    QByteArray buf;
    appendKeyedValues(buf, skipFlags);
    out.writeRawData(buf.constData(), buf.size());
}

void CFieldList::appendKeyedValues(QByteArray &buf, quint32 skipFlags) const
{
    using namespace fieldbytes;
    Sink out(buf);
    const int countAt = out.size();
    put32(out, 0);
    quint32 n = 0;
    for (const CField *f : m_fields) {
        if ((f->flags() & skipFlags) || f->key().isEmpty())
            continue;
        ++n;
        putString(out, f->key());
        put8(out, quint8(f->kind()));
        const int lengthAt = out.size();
        put32(out, 0);
        f->appendValueBytes(out);
        const int length = out.size() - lengthAt - 4;
        // An empty value goes as a null byte array, as the stream wrote it.
        qToBigEndian(length > 0 ? quint32(length) : kNullLength, out.at(lengthAt));
    }
    qToBigEndian(n, out.at(countAt));
}

void CFieldList::writeKeyedValuesStream(QDataStream &out, quint32 skipFlags) const
{
    quint32 n = 0;
    for (const CField *f : m_fields)
        if (!(f->flags() & skipFlags) && !f->key().isEmpty())
            ++n;
    out << n;
    for (const CField *f : m_fields) {
        if ((f->flags() & skipFlags) || f->key().isEmpty())
            continue;
        QByteArray value;
        {
            QDataStream vs(&value, QIODevice::WriteOnly);
            vs.setVersion(out.version());
            vs.setByteOrder(out.byteOrder());
            vs.setFloatingPointPrecision(out.floatingPointPrecision());
            f->writeValue(vs);
        }
        out << QString(f->key()) << quint8(f->kind()) << value;
    }
}

qint64 CFieldList::readKeyedValues(const char *data, qint64 size, quint32 skipFlags)
{
    fieldbytes::Cursor in(data, size);
    quint32 n = 0;
    if (!in.u32(n))
        return -1;
    // Each entry takes at least nine bytes (empty key, kind, empty value).
    if (qint64(n) * 9 > in.left())
        return -1;
    int hint = 0;
    for (quint32 i = 0; i < n; ++i) {
        const char *key = nullptr;
        int keyChars = 0;
        quint8 kind = 0;
        const char *value = nullptr;
        int valueSize = 0;
        if (!in.rawString(key, keyChars) || !in.u8(kind) || !in.bytes(value, valueSize) || !isKnownKind(kind))
            return -1;
        CField *f = matchKey(key, keyChars, hint);
        if (!f || int(f->kind()) != int(kind) || (f->flags() & skipFlags))
            continue; // unknown here, or another kind under the same key
        switch (f->readValueBytes(value, valueSize)) {
        case CField::BytesOk: break;
        case CField::BytesBadValue:
            f->reset(); // a damaged value leaves the default, the rest still reads
            break;
        case CField::BytesDamaged: return -1;
        }
    }
    return in.pos() - data;
}

bool CFieldList::readKeyedValues(QDataStream &in, quint32 skipFlags)
{
    // A stream over memory is read in place; anything else goes through the
    // stream a value at a time.
    auto *buffer = qobject_cast<QBuffer *>(in.device());
    if (!buffer || in.byteOrder() != QDataStream::BigEndian || in.status() != QDataStream::Ok)
        return readKeyedValuesStream(in, skipFlags);
    const QByteArray &all = buffer->data();
    const qint64 at = buffer->pos();
    if (at < 0 || at > all.size())
        return readKeyedValuesStream(in, skipFlags);
    const qint64 used = readKeyedValues(all.constData() + at, all.size() - at, skipFlags);
    if (used < 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    buffer->seek(at + used);
    return true;
}

bool CFieldList::readKeyedValuesStream(QDataStream &in, quint32 skipFlags)
{
    quint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return false;
    // Each entry takes at least nine bytes (empty key, kind, empty value).
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    if (qint64(n) * 9 > left) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (quint32 i = 0; i < n; ++i) {
        QString key;
        quint8 kind = 0;
        QByteArray value;
        in >> key >> kind >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        if (!isKnownKind(kind)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        // Records are written in list order: try the same position first.
        CField *f = m_fields.value(int(i));
        if (!f || f->key() != key)
            f = findField(key);
        if (!f || int(f->kind()) != int(kind) || (f->flags() & skipFlags))
            continue; // unknown here, or another kind under the same key
        if (in.byteOrder() == QDataStream::BigEndian) {
            const CField::BytesRead r = f->readValueBytes(value.constData(), value.size());
            if (r == CField::BytesDamaged) {
                in.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
            if (r == CField::BytesBadValue)
                f->reset();
            continue;
        }
        QDataStream vs(value);
        vs.setVersion(in.version());
        vs.setByteOrder(in.byteOrder());
        vs.setFloatingPointPrecision(in.floatingPointPrecision());
        if (!f->readValue(vs))
            f->reset(); // a damaged value leaves the default, the rest still reads
    }
    return true;
}
