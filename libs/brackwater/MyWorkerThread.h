#pragma once
// Base of the program's worker threads: a cancel request guarded by the
// worker's mutex, and the progress and end signals a dialog listens to.
//
// The worker emits finished() itself at the end of its run, before the
// thread has really stopped: whoever destroys the worker must still wait()
// for it.
#include <QMutex>
#include <QStringList>
#include <QThread>

class MyWorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit MyWorkerThread(QObject *parent = nullptr);
    ~MyWorkerThread() override;

    // Asks the run to stop at its next check; from any thread.
    void cancel();
    bool isCancelRequested() const;
    // Guards the cancel request and whatever the worker shares with its dialog.
    QMutex *mutex() const { return &m_mutex; }

    // True when str equals an entry of list; caseSensitive false ignores case.
    static bool checkStrInStrList(const QString &str, const QStringList &list, bool caseSensitive);

signals:
    void progressChanged(int value);
    // Hides QThread::finished on purpose: the run reports its own end.
    void finished();

protected:
    // For the run's own check while it already holds the mutex.
    bool cancelRequestedLocked() const { return m_cancel; }

private:
    mutable QMutex m_mutex;
    bool m_cancel = false;
};
