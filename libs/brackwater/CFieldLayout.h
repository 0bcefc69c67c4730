#pragma once
// The field layout of a class, shared by all its objects.  The fields of a
// class are members: every object holds them at the same offsets, with the
// same keys and kinds, in the same order.  So the first object of a class
// records each field once (key, key bytes as a record holds them, kind,
// offset from the field list), and every later object only follows that
// record while its members are built: no key look-up, no shared string and
// no list per object.
//
// Layouts form a tree: a derived class continues its base's layout, so
// classes with a common base share the slots of the base's fields.  An
// object's layout is the slot of its last field; the slots are never freed
// and never change once published, so objects on any thread read them
// without a lock.
#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <vector>

#include "CString.h"

class CFieldLayout;

class CFieldSlot
{
public:
    // The slot of an empty layout: where every object starts.
    static const CFieldSlot *root();
    // The slot that follows `after` for a field at this offset with this key
    // and kind, made on first use; null when no more slots can be made.
    static const CFieldSlot *next(const CFieldSlot *after, qptrdiff offset, const char *keyText, int kind);

    const CFieldSlot *parent() const { return m_parent; }
    // Position in the layout; the number of fields up to this slot is index + 1.
    int index() const { return m_index; }
    qptrdiff offset() const { return m_offset; }
    int kind() const { return m_kind; }
    const CString &key() const { return m_key; }
    // The key as a record holds it: byte length, then big-endian UTF-16.
    const QByteArray &keyRecord() const { return m_keyRecord; }
    int keyChars() const { return m_keyChars; }
    const char *keyUtf16() const { return m_keyRecord.constData() + 4; }
    bool keyIs(const char *utf16, int chars) const;

    // The whole layout ending at this slot, built on first use.
    const CFieldLayout &layout() const;

    CFieldSlot(const CFieldSlot &) = delete;
    CFieldSlot &operator=(const CFieldSlot &) = delete;

private:
    CFieldSlot(const CFieldSlot *parent, qptrdiff offset, const char *keyText, int kind);
    bool matches(qptrdiff offset, const char *keyText, int kind) const
    {
        return m_offset == offset && m_keyText == keyText && m_kind == kind;
    }

    const CFieldSlot *m_parent;
    int m_index;
    qptrdiff m_offset;
    const char *m_keyText;
    int m_kind;
    CString m_key;
    QByteArray m_keyRecord;
    int m_keyChars = 0;
    // Children in a list that only grows; written under a lock, read without.
    std::atomic<CFieldSlot *> m_firstChild{nullptr};
    std::atomic<CFieldSlot *> m_nextSibling{nullptr};
    mutable std::atomic<const CFieldLayout *> m_layout{nullptr};
};

// The slots of one layout in order, and an index by key for records whose
// keys come out of order.
class CFieldLayout
{
public:
    int size() const { return int(m_slots.size()); }
    const CFieldSlot *at(int i) const { return m_slots[size_t(i)]; }
    const CFieldSlot *const *begin() const { return m_slots.data(); }
    const CFieldSlot *const *end() const { return m_slots.data() + m_slots.size(); }
    // Position of the field whose key has these big-endian UTF-16 bytes,
    // trying hint first (records are written in layout order); -1 when none.
    // hint moves past the match.
    int match(const char *utf16, int chars, int &hint) const;

private:
    friend class CFieldSlot;
    explicit CFieldLayout(const CFieldSlot *last);
    std::vector<const CFieldSlot *> m_slots;
    std::vector<int> m_byKey; // positions sorted by key bytes, then position
};
