#include "CSingleInstanceGuard.h"
#include <QByteArray>
#include <unistd.h>
#include "Edition.h"

CSingleInstanceGuard::CSingleInstanceGuard(const QString &key, QObject *parent) : m_key(key)
{
    // Each user runs an instance of their own, so the user id is part of the key.
    const QByteArray bytes =
        key.toUtf8() + QByteArray("_wrnf") + QByteArray("_u") + QByteArray::number(static_cast<qulonglong>(::getuid()));
    m_nativeKey = QString::fromUtf8(bytes);
    m_memory = new QSharedMemory(m_nativeKey, parent);
}

QString CSingleInstanceGuard::programKey()
{
    return programTitle();
}

CSingleInstanceGuard::~CSingleInstanceGuard()
{
    if (m_memory && m_memory->isAttached())
        m_memory->detach();
    delete m_memory.data();
}

// A segment outlives a process that crashed while holding it.  Attaching and
// detaching again removes it when nobody else is attached, and leaves it in
// place when a running instance holds it.
void CSingleInstanceGuard::clearStaleSegment()
{
    QSharedMemory probe(m_nativeKey);
    if (probe.attach(QSharedMemory::ReadOnly))
        probe.detach();
}

bool CSingleInstanceGuard::isRunning()
{
    if (!m_memory || m_memory->isAttached())
        return false;
    clearStaleSegment();
    if (m_memory->attach(QSharedMemory::ReadOnly)) {
        m_memory->detach();
        return true;
    }
    return false;
}

bool CSingleInstanceGuard::tryToRun()
{
    if (!m_memory || isRunning())
        return false;
    if (!m_memory->create(8, QSharedMemory::ReadWrite))
        return false;
    // create() leaves us attached read-write already.
    return m_memory->isAttached() || m_memory->attach(QSharedMemory::ReadWrite);
}

void CSingleInstanceGuard::release()
{
    if (m_memory && m_memory->isAttached())
        m_memory->detach();
}
