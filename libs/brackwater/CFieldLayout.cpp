#include "CFieldLayout.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
// Slots are made rarely (once per field of a class) and read constantly.
std::mutex &slotLock()
{
    static std::mutex m;
    return m;
}

// A bound on the slots ever made: objects whose fields sit at ever new
// offsets (fields outside their owner) must not grow the tree for ever;
// past it they keep a list of their own.
constexpr int kMaxSlots = 1 << 20;
int g_slotCount = 0; // under slotLock

// Where the slot after a branch (the first field of a class after its
// base's, or the first field of all) was found last; saves walking the
// siblings, of which the empty layout has one per class.
constexpr size_t kCacheSize = 512;
thread_local const CFieldSlot *t_lastFound[kCacheSize];

size_t cacheCell(const CFieldSlot *after, const char *keyText)
{
    const quint64 h = (quint64(quintptr(after)) ^ (quint64(quintptr(keyText)) << 1)) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 40) & (kCacheSize - 1);
}

int compareKeys(const CFieldSlot *a, const char *utf16, int chars)
{
    const int n = qMin(a->keyChars(), chars);
    const int c = n > 0 ? std::memcmp(a->keyUtf16(), utf16, size_t(2 * n)) : 0;
    if (c != 0)
        return c;
    return a->keyChars() - chars;
}
} // namespace

CFieldSlot::CFieldSlot(const CFieldSlot *parent, qptrdiff offset, const char *keyText, int kind)
    : m_parent(parent), m_index(parent ? parent->m_index + 1 : -1), m_offset(offset), m_keyText(keyText), m_kind(kind)
{
    if (!keyText)
        return;
    m_key = CString(QByteArray(keyText));
    // The bytes a writer puts before the key's value; a key is never null.
    m_keyChars = m_key.size();
    m_keyRecord.resize(4 + 2 * m_keyChars);
    char *p = m_keyRecord.data();
    qToBigEndian(quint32(2 * m_keyChars), p);
    const ushort *u = m_key.utf16();
    for (int i = 0; i < m_keyChars; ++i) {
        p[4 + 2 * i] = char(u[i] >> 8);
        p[4 + 2 * i + 1] = char(u[i] & 0xff);
    }
}

const CFieldSlot *CFieldSlot::root()
{
    // Never freed: objects of any class may outlive any other static.
    static const CFieldSlot *const r = new CFieldSlot(nullptr, 0, nullptr, 0);
    return r;
}

const CFieldSlot *CFieldSlot::next(const CFieldSlot *after, qptrdiff offset, const char *keyText, int kind)
{
    // Most slots have one child: the next field of the same class.
    CFieldSlot *c = after->m_firstChild.load(std::memory_order_acquire);
    if (c && c->matches(offset, keyText, kind))
        return c;
    const size_t cell = cacheCell(after, keyText);
    const CFieldSlot *cached = t_lastFound[cell];
    if (cached && cached->m_parent == after && cached->matches(offset, keyText, kind))
        return cached;
    for (; c; c = c->m_nextSibling.load(std::memory_order_acquire)) {
        if (c->matches(offset, keyText, kind)) {
            t_lastFound[cell] = c;
            return c;
        }
    }

    std::lock_guard<std::mutex> lock(slotLock());
    // Another thread may have made it meanwhile.
    for (c = after->m_firstChild.load(std::memory_order_acquire); c;
         c = c->m_nextSibling.load(std::memory_order_acquire))
        if (c->matches(offset, keyText, kind))
            return c;
    if (g_slotCount >= kMaxSlots)
        return nullptr;
    ++g_slotCount;
    auto *made = new CFieldSlot(after, offset, keyText, kind);
    auto *parent = const_cast<CFieldSlot *>(after);
    made->m_nextSibling.store(parent->m_firstChild.load(std::memory_order_relaxed), std::memory_order_relaxed);
    parent->m_firstChild.store(made, std::memory_order_release);
    t_lastFound[cell] = made;
    return made;
}

bool CFieldSlot::keyIs(const char *utf16, int chars) const
{
    return chars == m_keyChars && chars > 0 && std::memcmp(keyUtf16(), utf16, size_t(2 * chars)) == 0;
}

const CFieldLayout &CFieldSlot::layout() const
{
    const CFieldLayout *l = m_layout.load(std::memory_order_acquire);
    if (l)
        return *l;
    std::lock_guard<std::mutex> lock(slotLock());
    l = m_layout.load(std::memory_order_acquire);
    if (!l) {
        l = new CFieldLayout(this);
        m_layout.store(l, std::memory_order_release);
    }
    return *l;
}

CFieldLayout::CFieldLayout(const CFieldSlot *last)
{
    m_slots.resize(size_t(last->index() + 1));
    for (const CFieldSlot *s = last; s && s->index() >= 0; s = s->parent())
        m_slots[size_t(s->index())] = s;
    m_byKey.reserve(m_slots.size());
    for (int i = 0; i < size(); ++i)
        if (m_slots[size_t(i)]->keyChars() > 0)
            m_byKey.push_back(i);
    std::stable_sort(m_byKey.begin(), m_byKey.end(), [this](int a, int b) {
        const CFieldSlot *sb = m_slots[size_t(b)];
        return compareKeys(m_slots[size_t(a)], sb->keyUtf16(), sb->keyChars()) < 0;
    });
}

int CFieldLayout::match(const char *utf16, int chars, int &hint) const
{
    if (chars <= 0)
        return -1;
    const int n = size();
    int found = -1;
    if (hint < n && m_slots[size_t(hint)]->keyIs(utf16, chars)) {
        found = hint;
    } else {
        // Out of order, or not ours: the first field with this key at or
        // after the hint, else the first one at all (two fields of one key
        // take the record's entries in turn).
        auto it = std::lower_bound(m_byKey.begin(), m_byKey.end(), 0,
                                   [&](int pos, int) { return compareKeys(m_slots[size_t(pos)], utf16, chars) < 0; });
        for (auto j = it; j != m_byKey.end() && m_slots[size_t(*j)]->keyIs(utf16, chars); ++j) {
            if (found < 0)
                found = *j;
            if (*j >= hint) {
                found = *j;
                break;
            }
        }
    }
    if (found >= 0)
        hint = found + 1;
    return found;
}
