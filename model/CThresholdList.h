#pragma once
// The income thresholds of the tax brackets, kept in ascending order (equal
// values may repeat), and the bracket rule that says how much shareable
// income should move from the spouse in the higher bracket to the other.

// One spouse as the bracket rule sees it.
struct CIncomeShare
{
    double income = 0.0;    // taxable income
    double shareable = 0.0; // income of this spouse that may move to the other
};

class CThresholdList
{
public:
    CThresholdList() = default;
    ~CThresholdList();
    CThresholdList(const CThresholdList &) = delete;
    CThresholdList &operator=(const CThresholdList &) = delete;

    void clear();
    // Before the first greater value: equal values go after those already there.
    void insertSorted(double value);
    int count() const { return m_count; }
    // How many thresholds are at or below x (0 below the first, and for an
    // empty list).
    int bracketIndex(double x) const;
    // The threshold at a 0-based position; 0 or less gives the first.  The
    // caller keeps the position below the count.
    double valueAt(int position) const;

    // The smallest (minShift) and largest (maxShift) transfer after which
    // both spouses lie in one bracket.  Positive moves income from self to
    // the spouse, negative from the spouse to self.
    void splitAmount(CIncomeShare self, CIncomeShare spouse, double &maxShift, double &minShift) const;

private:
    struct Node
    {
        double value;
        Node *prev;
        Node *next;
    };
    // A ring: the head's prev is the last node.
    Node *m_head = nullptr;
    int m_count = 0;
};
