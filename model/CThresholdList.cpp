#include "CThresholdList.h"

#include <algorithm>
#include <vector>

CThresholdList::~CThresholdList()
{
    clear();
}

void CThresholdList::clear()
{
    if (m_head) {
        Node *n = m_head->next;
        while (n != m_head) {
            Node *next = n->next;
            delete n;
            n = next;
        }
        delete m_head;
    }
    m_head = nullptr;
    m_count = 0;
}

void CThresholdList::insertSorted(double value)
{
    Node *node = new Node{value, nullptr, nullptr};
    ++m_count;
    if (!m_head) {
        node->prev = node->next = node;
        m_head = node;
        return;
    }
    Node *before = m_head;
    bool found = false;
    do {
        if (before->value > value) {
            found = true;
            break;
        }
        before = before->next;
    } while (before != m_head);
    // Without a greater value the node goes last, which is before the head.
    node->next = before;
    node->prev = before->prev;
    before->prev->next = node;
    before->prev = node;
    if (found && before == m_head)
        m_head = node;
}

int CThresholdList::bracketIndex(double x) const
{
    int index = 0;
    if (!m_head)
        return 0;
    const Node *n = m_head;
    do {
        if (n->value > x)
            break;
        ++index;
        n = n->next;
    } while (n != m_head);
    return index;
}

double CThresholdList::valueAt(int position) const
{
    if (!m_head)
        return 0.0;
    const Node *n = m_head;
    for (int i = 0; i < position; ++i)
        n = n->next;
    return n->value;
}

void CThresholdList::splitAmount(CIncomeShare self, CIncomeShare spouse, double &maxShift, double &minShift) const
{
    maxShift = minShift = 0.0;
    const int n = m_count;
    if (n == 0)
        return;
    std::vector<double> t;
    t.reserve(size_t(n));
    const Node *node = m_head;
    for (int i = 0; i < n; ++i, node = node->next)
        t.push_back(node->value);
    if (self.income < t[0] && spouse.income < t[0])
        return;

    // H lies in the higher bracket; on a tie the spouse counts as H.
    const int selfIndex = bracketIndex(self.income);
    const int spouseIndex = bracketIndex(spouse.income);
    const bool spouseIsHigher = spouseIndex >= selfIndex;
    CIncomeShare high = spouseIsHigher ? spouse : self;
    CIncomeShare low = spouseIsHigher ? self : spouse;
    int h = spouseIsHigher ? spouseIndex : selfIndex;
    int l = spouseIsHigher ? selfIndex : spouseIndex;
    double moved = 0.0;
    bool exhausted = false;

    // Close the gap bracket by bracket, whichever boundary is nearer first.
    while (h > l) {
        const double gapLow = t[size_t(l)] - low.income;
        const double gapHigh = high.income - t[size_t(h - 1)];
        double d = 0.0;
        if (gapHigh <= gapLow) {
            if (high.shareable < gapHigh) {
                exhausted = true;
                break;
            }
            d = gapHigh;
            --h;
        } else {
            if (high.shareable < gapLow) {
                exhausted = true;
                break;
            }
            d = gapLow;
            ++l;
        }
        low.income += d;
        low.shareable += d;
        high.income -= d;
        high.shareable -= d;
        moved += d;
    }

    if (exhausted) {
        maxShift = minShift = moved + high.shareable;
    } else if (h == 0) {
        maxShift = minShift = moved;
    } else {
        const double floor = t[size_t(h - 1)];
        if (h < n) {
            const double top = t[size_t(h)];
            maxShift = moved + std::min({high.income - floor, top - low.income, high.shareable});
            minShift = moved - std::min({low.income - floor, top - high.income, low.shareable});
        } else {
            maxShift = moved + std::min(high.income - floor, high.shareable);
            minShift = moved - std::min(low.income - floor, low.shareable);
        }
    }
    if (spouseIsHigher) {
        maxShift = -maxShift;
        minShift = -minShift;
    }
}
