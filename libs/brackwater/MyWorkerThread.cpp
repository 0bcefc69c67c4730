#include "MyWorkerThread.h"

#include <QMutexLocker>

MyWorkerThread::MyWorkerThread(QObject *parent) : QThread(parent) {}

MyWorkerThread::~MyWorkerThread() = default;

void MyWorkerThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_cancel = true;
}

bool MyWorkerThread::isCancelRequested() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancel;
}

bool MyWorkerThread::checkStrInStrList(const QString &str, const QStringList &list, bool caseSensitive)
{
    return list.contains(str, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
