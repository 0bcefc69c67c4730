#include "BwClock.h"
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex &fixedLock()
{
    static QMutex lock;
    return lock;
}

// Invalid while the system clock is in force.
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}

QDateTime exchangeFixed(const QDateTime &when)
{
    QMutexLocker locker(&fixedLock());
    QDateTime previous = fixedMoment();
    fixedMoment() = when;
    return previous;
}
} // namespace

namespace BwClock {

QDateTime now()
{
    {
        QMutexLocker locker(&fixedLock());
        if (fixedMoment().isValid())
            return fixedMoment();
    }
    return QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setFixedTime(const QDateTime &when)
{
    exchangeFixed(when);
}

FixedTime::FixedTime(const QDateTime &when) : m_previous(exchangeFixed(when)) {}

FixedTime::~FixedTime()
{
    exchangeFixed(m_previous);
}

} // namespace BwClock
