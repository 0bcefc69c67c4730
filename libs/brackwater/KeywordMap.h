#pragma once
// The values that fill the placeholders of a template, by name, kept in the
// order they were first set.  A plain entry is text: the filler escapes it
// for XML.  A prebuilt entry is an XML fragment made by its owner (already
// escaped, or markup on purpose): the filler puts it in as it stands.
#include <QHash>
#include <QStringList>
#include <QVector>

#include "CString.h"

class KeywordMap
{
public:
    struct Entry
    {
        CString name;
        CString value;
        bool prebuilt = false;
    };

    // Sets a plain entry; an existing entry of that name keeps its place and
    // becomes plain.
    void set(const QString &name, const QString &value);
    // Sets a prebuilt XML fragment.
    void setXml(const QString &name, const QString &fragment);
    // The value of the entry, which is added empty (plain) when missing.
    CString &operator[](const QString &name);

    bool contains(const QString &name) const { return m_index.contains(name); }
    // The entry, or null when there is none.
    const Entry *find(const QString &name) const;
    // The value, empty when missing.
    CString value(const QString &name) const;
    bool isPrebuilt(const QString &name) const;
    void remove(const QString &name);
    void clear();

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Names in the order they were first set.
    QStringList keys() const;
    const QVector<Entry> &entries() const { return m_entries; }

private:
    Entry &slot(const QString &name);

    QVector<Entry> m_entries;
    QHash<QString, int> m_index;
};
