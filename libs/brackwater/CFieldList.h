#pragma once
// The ordered list of fields an object owns.  Fields add themselves on
// construction (see CField.h); the list does not own them.  Storing, reading,
// copying, comparing and resetting are written once here over the list.
//
// Keyed values: a count, then per field its key, its kind and its value
// framed by a byte length.  A reader matches by key, skips what it does not
// know (unknown key, other kind) and leaves missing fields at their default.
#include "CField.h"

#include <QVector>

class QDataStream;

class CFieldList
{
public:
    CFieldList() = default;
    virtual ~CFieldList();
    CFieldList(const CFieldList &) = delete;
    // Assignment keeps the own list: the fields are members of the derived
    // class and copy their values through their own assignment.
    CFieldList &operator=(const CFieldList &) { return *this; }

    void addField(CField *f);
    void removeField(CField *f);
    const QVector<CField *> &fields() const { return m_fields; }
    int fieldCount() const { return m_fields.size(); }
    CField *fieldAt(int i) const { return m_fields.value(i); }
    CField *findField(const QString &key) const;

    // Every field back to its default.
    void resetFields();
    // Field by field, matched by key; fields carrying any of skipFlags are left.
    void copyFieldsFrom(const CFieldList &other, quint32 skipFlags = 0);
    // True when every field whose flags carry none of skipFlags has the same
    // value in both lists (matched by position and key).
    bool sameFields(const CFieldList &other, quint32 skipFlags = FF_TRANSIENT) const;

    // Keyed values of every field without any of skipFlags.
    void writeKeyedValues(QDataStream &out, quint32 skipFlags = FF_TRANSIENT) const;
    // The same bytes appended to buf.
    void appendKeyedValues(QByteArray &buf, quint32 skipFlags = FF_TRANSIENT) const;
    // Reads what writeKeyedValues wrote.  Fields carrying any of skipFlags are
    // not filled even when a record holds them.  False on damaged input (the
    // fields read so far keep their values, the stream status tells why).
    // A value no writer makes (a table with rows but no columns) is damage.
    bool readKeyedValues(QDataStream &in, quint32 skipFlags = FF_TRANSIENT);
    // The same from memory: the number of bytes the values took, or -1.
    qint64 readKeyedValues(const char *data, qint64 size, quint32 skipFlags = FF_TRANSIENT);

private:
    // The field whose key has these big-endian UTF-16 bytes; hint is where
    // the search starts and moves past the match.
    CField *matchKey(const char *data, int chars, int &hint) const;
    void writeKeyedValuesStream(QDataStream &out, quint32 skipFlags) const;
    bool readKeyedValuesStream(QDataStream &in, quint32 skipFlags);

    QVector<CField *> m_fields;
};
