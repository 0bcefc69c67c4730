#include "BwWaitCursor.h"
#include <QCursor>
#include <QGuiApplication>

BwWaitCursor::BwWaitCursor()
{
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
