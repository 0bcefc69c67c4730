#include "BwWaitCursor.h"
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

// Only the GUI thread may touch the cursor; work that also runs on a worker
// thread (the downloads) makes guards that do nothing there.
BwWaitCursor::BwWaitCursor()
{
    m_on = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
           && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (m_on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BwWaitCursor::~BwWaitCursor()
{
    release();
}

void BwWaitCursor::release()
{
    if (m_on)
        QGuiApplication::restoreOverrideCursor();
    m_on = false;
}
