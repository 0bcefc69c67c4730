#pragma once
// The ordered fields an object owns.  Fields add themselves on construction
// (see CField.h); the list does not own them.  Storing, reading, copying,
// comparing and resetting are written once here over the list.
//
// An object's fields are members, so their keys, kinds and offsets are the
// same in every object of its class: the list follows its class's shared
// layout (CFieldLayout.h) and keeps nothing per field.  A set that adds or
// names fields at run time, or takes in a field from outside, keeps a list
// of its own instead.
//
// Keyed values: a count, then per field its key, its kind and its value
// framed by a byte length.  A reader matches by key, skips what it does not
// know (unknown key, other kind) and leaves missing fields at their default.
#include "CField.h"
#include "CFieldLayout.h"

#include <QStringList>
#include <QVector>
#include <memory>

class QDataStream;

class CFieldList
{
public:
    CFieldList() : m_last(CFieldSlot::root()) {}
    virtual ~CFieldList();
    CFieldList(const CFieldList &) = delete;
    // Assignment keeps the own fields: they are members of the derived class
    // and copy their values through their own assignment.
    CFieldList &operator=(const CFieldList &) { return *this; }

    // The fields in order, for range-for and counting.
    class Range
    {
    public:
        class const_iterator
        {
        public:
            CField *operator*() const
            {
                return m_base ? reinterpret_cast<CField *>(m_base + (*m_slot)->offset()) : *m_field;
            }
            const_iterator &operator++()
            {
                if (m_base)
                    ++m_slot;
                else
                    ++m_field;
                return *this;
            }
            bool operator!=(const const_iterator &o) const { return m_slot != o.m_slot || m_field != o.m_field; }
            bool operator==(const const_iterator &o) const { return !(*this != o); }

        private:
            friend class Range;
            friend class CFieldList;
            char *m_base = nullptr;
            const CFieldSlot *const *m_slot = nullptr;
            CField *const *m_field = nullptr;
        };
        const_iterator begin() const { return m_begin; }
        const_iterator end() const { return m_end; }
        int size() const { return m_size; }
        bool isEmpty() const { return m_size == 0; }

    private:
        friend class CFieldList;
        const_iterator m_begin, m_end;
        int m_size = 0;
    };

    // Adds a field from outside (the list then keeps its own list).
    void addField(CField *f);
    void removeField(CField *f);
    Range fields() const;
    int fieldCount() const { return m_last ? m_last->index() + 1 : m_fields.size(); }
    CField *fieldAt(int i) const;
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
    void appendKeyedValues(fieldbytes::Sink &out, quint32 skipFlags = FF_TRANSIENT) const;
    // Reads what writeKeyedValues wrote.  Fields carrying any of skipFlags are
    // not filled even when a record holds them.  False on damaged input (the
    // fields read so far keep their values, the stream status tells why).
    // A value no writer makes (a table with rows but no columns) is damage.
    bool readKeyedValues(QDataStream &in, quint32 skipFlags = FF_TRANSIENT);
    // The same from memory: the number of bytes the values took, or -1.
    qint64 readKeyedValues(const char *data, qint64 size, quint32 skipFlags = FF_TRANSIENT);

    // True while the list follows its class's shared layout.
    bool followsLayout() const { return m_last != nullptr; }

    // The keys of the amounts read from a file or a download as no finite
    // number, and so read as 0, in the order met (each once): what the review
    // names.  Kept in memory only: not stored, copied or compared.
    void noteAmountReadAsZero(const CField *f);
    QStringList amountsReadAsZero() const;
    void clearAmountsReadAsZero() { m_readAsZero.reset(); }

protected:
    // A field set that names or adds fields at run time keeps its own list
    // from the start.
    struct OwnList
    {};
    explicit CFieldList(OwnList) {}

private:
    friend class CField;
    // A field of this object under construction: the next one of the layout.
    void attach(CField *f, const char *key, int kind);
    // Leaves the layout for a list of its own (same fields, same order).
    void keepOwnList();
    CField *fieldOf(const CFieldSlot *s) const
    {
        return reinterpret_cast<CField *>(const_cast<char *>(reinterpret_cast<const char *>(this)) + s->offset());
    }
    // The field whose key has these big-endian UTF-16 bytes; hint is where
    // the search starts and moves past the match.
    CField *matchKey(const char *data, int chars, int &hint) const;
    void writeKeyedValuesStream(QDataStream &out, quint32 skipFlags) const;
    bool readKeyedValuesStream(QDataStream &in, quint32 skipFlags);

    // The slot of the last field while the list follows the layout, else null.
    const CFieldSlot *m_last = nullptr;
    QVector<CField *> m_fields;                // only without a layout
    std::unique_ptr<QStringList> m_readAsZero; // made only when one is noted
};
