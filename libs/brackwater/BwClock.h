#pragma once
// The program's one reading of the wall clock.  Results, logs and requests
// carry the date and time they were made; tests fix the clock to a known
// moment so that such a text can be compared whole.  The fixed moment is
// shared by every thread (download workers stamp their results too).
// Spans of time are measured with QElapsedTimer, never with this clock.
#include <QDate>
#include <QDateTime>

namespace BwClock {

// Local date and time: the fixed moment when one is set, else the system's.
QDateTime now();
QDate today();

// Fixes the moment now() returns; an invalid one gives the system clock back.
void setFixedTime(const QDateTime &when);

// Fixes the clock for a scope and puts back what was in force before.
class FixedTime
{
public:
    explicit FixedTime(const QDateTime &when);
    ~FixedTime();
    FixedTime(const FixedTime &) = delete;
    FixedTime &operator=(const FixedTime &) = delete;

private:
    QDateTime m_previous;
};

} // namespace BwClock
