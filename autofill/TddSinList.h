#pragma once
// The S.I.N.s entered for one download, in entry-field order: each the UTF-8
// bytes of a field's text exactly as typed, a repeated number kept twice.
// The New/Update command owns it for the whole download; the S.I.N. dialog
// fills it and the progress dialog and the download steps only read it.
#include <QByteArray>
#include <QList>

class TddSinList
{
public:
    static constexpr int MaxCount = 10;

    void clear() { m_sins.clear(); }
    // False (nothing added) once the list is full.
    bool append(const QByteArray &sin)
    {
        if (m_sins.size() >= MaxCount)
            return false;
        m_sins.append(sin);
        return true;
    }
    int size() const { return m_sins.size(); }
    bool isEmpty() const { return m_sins.isEmpty(); }
    const QByteArray &at(int i) const { return m_sins.at(i); }
    const QList<QByteArray> &values() const { return m_sins; }

private:
    QList<QByteArray> m_sins;
};
