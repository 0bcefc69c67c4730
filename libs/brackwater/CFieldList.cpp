#include "CFieldList.h"

#include <QBuffer>
#include <QDataStream>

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
    m_fields.append(f);
}

void CFieldList::removeField(CField *f)
{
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

void CFieldList::writeKeyedValues(QDataStream &out, quint32 skipFlags) const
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

bool CFieldList::readKeyedValues(QDataStream &in, quint32 skipFlags)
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
        // Records are written in list order: try the same position first.
        CField *f = m_fields.value(int(i));
        if (!f || f->key() != key)
            f = findField(key);
        if (!f || int(f->kind()) != int(kind) || (f->flags() & skipFlags))
            continue;   // unknown here, or another kind under the same key
        QDataStream vs(value);
        vs.setVersion(in.version());
        vs.setByteOrder(in.byteOrder());
        vs.setFloatingPointPrecision(in.floatingPointPrecision());
        if (!f->readValue(vs))
            f->reset();   // a damaged value leaves the default, the rest still reads
    }
    return true;
}
