#include "KeywordMap.h"

KeywordMap::Entry &KeywordMap::slot(const QString &name)
{
    const auto it = m_index.constFind(name);
    if (it != m_index.constEnd())
        return m_entries[*it];
    m_index.insert(name, m_entries.size());
    m_entries.append(Entry{CString(name), CString(), false});
    return m_entries.last();
}

void KeywordMap::set(const QString &name, const QString &value)
{
    Entry &e = slot(name);
    e.value = value;
    e.prebuilt = false;
}

void KeywordMap::setXml(const QString &name, const QString &fragment)
{
    Entry &e = slot(name);
    e.value = fragment;
    e.prebuilt = true;
}

CString &KeywordMap::operator[](const QString &name)
{
    return slot(name).value;
}

const KeywordMap::Entry *KeywordMap::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? nullptr : &m_entries[*it];
}

CString KeywordMap::value(const QString &name) const
{
    const Entry *e = find(name);
    return e ? e->value : CString();
}

bool KeywordMap::isPrebuilt(const QString &name) const
{
    const Entry *e = find(name);
    return e && e->prebuilt;
}

void KeywordMap::remove(const QString &name)
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        return;
    m_entries.removeAt(*it);
    m_index.clear();
    for (int i = 0; i < m_entries.size(); ++i)
        m_index.insert(m_entries[i].name, i);
}

void KeywordMap::clear()
{
    m_entries.clear();
    m_index.clear();
}

QStringList KeywordMap::keys() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        out.append(e.name);
    return out;
}
