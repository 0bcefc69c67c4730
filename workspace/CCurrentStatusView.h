#pragma once
// Record of what a view shows: an index (-1 for none), a view kind (3, 5, 7
// or 9) and up to two keys, with one test per kind.  Kept with the
// workspace classes; the navigation tree does not use it.
class CCurrentStatusView
{
public:
    CCurrentStatusView() = default;
    CCurrentStatusView(int index, int kind, int key1 = 0, int key2 = 0)
        : m_index(index), m_kind(kind), m_key1(key1), m_key2(key2)
    {}

    int index() const { return m_index; }
    int kind() const { return m_kind; }
    int key1() const { return m_key1; }
    int key2() const { return m_key2; }
    bool isNone() const { return m_index < 0; }

    bool isKind3() const { return m_kind == 3; }
    bool isKind5() const { return m_kind == 5; }
    bool isKind7() const { return m_kind == 7; }
    bool isKind9() const { return m_kind == 9; }

private:
    int m_index = -1;
    int m_kind = 0;
    int m_key1 = 0;
    int m_key2 = 0;
};
