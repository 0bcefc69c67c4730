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

// The value coders of the field of a kind, called directly: every kind has
// one final class.
CField::BytesRead readValueOfKind(CField *f, int kind, const char *data, int size)
{
    switch (kind) {
    case CField::KindString: return static_cast<CStringField *>(f)->readValueBytes(data, size);
    case CField::KindFloat: return static_cast<CFloatField *>(f)->readValueBytes(data, size);
    case CField::KindInt: return static_cast<CIntField *>(f)->readValueBytes(data, size);
    case CField::KindBool: return static_cast<CBoolField *>(f)->readValueBytes(data, size);
    case CField::KindDate: return static_cast<CDateField *>(f)->readValueBytes(data, size);
    case CField::KindDateTime: return static_cast<CDateTimeField *>(f)->readValueBytes(data, size);
    default: return f->readValueBytes(data, size);
    }
}

void appendValueOfKind(fieldbytes::Sink &out, const CField *f, int kind)
{
    switch (kind) {
    case CField::KindString: static_cast<const CStringField *>(f)->appendValueBytes(out); break;
    case CField::KindFloat: static_cast<const CFloatField *>(f)->appendValueBytes(out); break;
    case CField::KindInt: static_cast<const CIntField *>(f)->appendValueBytes(out); break;
    case CField::KindBool: static_cast<const CBoolField *>(f)->appendValueBytes(out); break;
    case CField::KindDate: static_cast<const CDateField *>(f)->appendValueBytes(out); break;
    case CField::KindDateTime: static_cast<const CDateTimeField *>(f)->appendValueBytes(out); break;
    default: f->appendValueBytes(out); break;
    }
}

// Every kind a writer has written; another byte there is damage, not data.
bool isKnownKind(quint8 kind)
{
    return kind >= CField::KindString && kind <= CField::KindTable;
}

// Fields sit inside their owner; a field elsewhere (a set built from loose
// fields) puts its owner on a list of its own.
constexpr qptrdiff kMaxFieldOffset = qptrdiff(1) << 20;
} // namespace

CFieldList::~CFieldList()
{
    // The fields are members of the derived class and are gone already, or
    // outlive the list (field sets built without an owner); either way they
    // must not call back into this list.  Members leave the layout as they
    // go, so only fields that outlive the list are still in it.
    for (const CFieldSlot *s = m_last; s && s->index() >= 0; s = s->parent())
        fieldOf(s)->m_owner = nullptr;
    for (CField *f : qAsConst(m_fields))
        f->m_owner = nullptr;
}

void CFieldList::attach(CField *f, const char *key, int kind)
{
    f->m_owner = this;
    if (m_last) {
        const qptrdiff offset = reinterpret_cast<const char *>(f) - reinterpret_cast<const char *>(this);
        const CFieldSlot *s =
            offset >= 0 && offset < kMaxFieldOffset ? CFieldSlot::next(m_last, offset, key, kind) : nullptr;
        if (s) {
            m_last = s;
            f->m_key = &s->key();
            return;
        }
        keepOwnList();
    }
    // Forms hold dozens of fields: skip the first few regrowths.
    if (m_fields.isEmpty())
        m_fields.reserve(32);
    m_fields.append(f);
}

void CFieldList::keepOwnList()
{
    if (!m_last)
        return;
    QVector<CField *> own;
    own.reserve(qMax(32, m_last->index() + 1));
    for (const CField *f : fields())
        own.append(const_cast<CField *>(f));
    m_fields = own;
    m_last = nullptr;
}

void CFieldList::addField(CField *f)
{
    if (!f || f->m_owner == this)
        return;
    if (f->m_owner)
        f->m_owner->removeField(f);
    keepOwnList();
    f->m_owner = this;
    m_fields.append(f);
}

void CFieldList::removeField(CField *f)
{
    if (m_last) {
        // Members go in reverse order of construction: the last one first.
        if (m_last->index() >= 0 && fieldOf(m_last) == f) {
            m_last = m_last->parent();
            f->m_owner = nullptr;
            return;
        }
        keepOwnList();
    }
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

CFieldList::Range CFieldList::fields() const
{
    Range r;
    if (m_last) {
        const CFieldLayout &l = m_last->layout();
        char *base = const_cast<char *>(reinterpret_cast<const char *>(this));
        r.m_begin.m_base = r.m_end.m_base = base;
        r.m_begin.m_slot = l.begin();
        r.m_end.m_slot = l.end();
        r.m_size = l.size();
    } else {
        r.m_begin.m_field = m_fields.constData();
        r.m_end.m_field = m_fields.constData() + m_fields.size();
        r.m_size = m_fields.size();
    }
    return r;
}

CField *CFieldList::fieldAt(int i) const
{
    if (i < 0 || i >= fieldCount())
        return nullptr;
    if (!m_last)
        return m_fields[i];
    return fieldOf(m_last->layout().at(i));
}

CField *CFieldList::findField(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (CField *f : fields())
        if (f->key() == key)
            return f;
    return nullptr;
}

void CFieldList::resetFields()
{
    for (CField *f : fields())
        f->reset();
}

void CFieldList::copyFieldsFrom(const CFieldList &other, quint32 skipFlags)
{
    if (&other == this)
        return;
    // Objects of one class follow one layout: field i is field i.
    if (m_last && m_last == other.m_last) {
        const CFieldLayout &l = m_last->layout();
        for (const CFieldSlot *s : l) {
            CField *f = fieldOf(s);
            if (!(f->flags() & skipFlags))
                f->copyValueFrom(*other.fieldOf(s));
        }
        return;
    }
    const bool sameLayout = other.fieldCount() == fieldCount();
    int i = 0;
    for (CField *f : fields()) {
        const int at = i++;
        if (f->flags() & skipFlags)
            continue;
        // Fall back to the key when the layouts differ.
        const CField *src = nullptr;
        if (sameLayout && other.fieldAt(at)->key() == f->key())
            src = other.fieldAt(at);
        else
            src = other.findField(f->key());
        if (src)
            f->copyValueFrom(*src);
    }
}

bool CFieldList::sameFields(const CFieldList &other, quint32 skipFlags) const
{
    if (m_last && m_last == other.m_last) {
        for (const CFieldSlot *s : m_last->layout()) {
            const CField *a = fieldOf(s);
            if (!(a->flags() & skipFlags) && !a->sameValue(*other.fieldOf(s)))
                return false;
        }
        return true;
    }
    if (other.fieldCount() != fieldCount())
        return false;
    int i = 0;
    for (const CField *a : fields()) {
        const CField *b = other.fieldAt(i++);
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
    if (m_last) {
        const int i = m_last->layout().match(data, chars, hint);
        return i >= 0 ? fieldOf(m_last->layout().at(i)) : nullptr;
    }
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
    fieldbytes::Sink out(buf);
    appendKeyedValues(out, skipFlags);
}

void CFieldList::appendKeyedValues(fieldbytes::Sink &out, quint32 skipFlags) const
{
    using namespace fieldbytes;
    const int countAt = out.size();
    put32(out, 0);
    quint32 n = 0;
    auto value = [&out](const CField *f, int kind) {
        put8(out, quint8(kind));
        const int lengthAt = out.size();
        put32(out, 0);
        appendValueOfKind(out, f, kind);
        const int length = out.size() - lengthAt - 4;
        // An empty value goes as a null byte array, as the stream wrote it.
        qToBigEndian(length > 0 ? quint32(length) : kNullLength, out.at(lengthAt));
    };
    if (m_last) {
        // The key bytes come from the layout, made once per class.
        for (const CFieldSlot *s : m_last->layout()) {
            const CField *f = fieldOf(s);
            if ((f->flags() & skipFlags) || s->keyChars() <= 0)
                continue;
            ++n;
            out.append(s->keyRecord().constData(), s->keyRecord().size());
            value(f, s->kind());
        }
    } else {
        for (const CField *f : m_fields) {
            if ((f->flags() & skipFlags) || f->key().isEmpty())
                continue;
            ++n;
            putString(out, f->key());
            value(f, f->kind());
        }
    }
    qToBigEndian(n, out.at(countAt));
}

void CFieldList::writeKeyedValuesStream(QDataStream &out, quint32 skipFlags) const
{
    quint32 n = 0;
    for (const CField *f : fields())
        if (!(f->flags() & skipFlags) && !f->key().isEmpty())
            ++n;
    out << n;
    for (const CField *f : fields()) {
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
    const CFieldLayout *layout = m_last ? &m_last->layout() : nullptr;
    for (quint32 i = 0; i < n; ++i) {
        const char *key = nullptr;
        int keyChars = 0;
        quint8 kind = 0;
        const char *value = nullptr;
        int valueSize = 0;
        if (!in.rawString(key, keyChars) || !in.u8(kind) || !in.bytes(value, valueSize) || !isKnownKind(kind))
            return -1;
        CField *f = nullptr;
        if (m_last) {
            const int at = layout->match(key, keyChars, hint);
            if (at < 0 || layout->at(at)->kind() != int(kind))
                continue; // unknown here, or another kind under the same key
            f = fieldOf(layout->at(at));
        } else {
            f = matchKey(key, keyChars, hint);
            if (!f || int(f->kind()) != int(kind))
                continue;
        }
        if (f->flags() & skipFlags)
            continue;
        switch (readValueOfKind(f, int(kind), value, valueSize)) {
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
        CField *f = fieldAt(int(i));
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

void CFieldList::noteAmountReadAsZero(const CField *f)
{
    if (!f)
        return;
    if (!m_readAsZero)
        m_readAsZero.reset(new QStringList);
    if (!m_readAsZero->contains(f->key()))
        m_readAsZero->append(f->key());
}

QStringList CFieldList::amountsReadAsZero() const
{
    return m_readAsZero ? *m_readAsZero : QStringList();
}
