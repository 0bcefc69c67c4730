#pragma once
// Runs one download (Auto-Fill tax data, or notices of assessment) for the
// entered S.I.N.s and shows how far it has come.  Shown, it attaches itself
// to the one local listener and its web service and starts the sign-in
// worker; the download's steps then report (value, detail) pairs to it from
// any thread, and a one-second timer on the GUI thread turns the latest
// report into the bar, the status text, the start of the listener and the
// end of the dialog.  After it has closed, the caller reads the saved count
// and the notice messages.
#include <atomic>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QString>

#include "CString.h"
#include "MyWorkerThread.h"
#include "TddProgressReceiver.h"

class QTimer;
class TddHttpServer;
class TddSinList;

namespace Ui {
class DlgTDDProgressWait;
}

class DlgTDDProgressWait : public QDialog, public TddProgressReceiver
{
    Q_OBJECT
public:
    // kind 1: Auto-Fill; any other value: notices of assessment.
    DlgTDDProgressWait(int kind, TddSinList *sins, QWidget *parent = nullptr);
    ~DlgTDDProgressWait() override;

    // TddProgressReceiver: called from the workers (under the web service's
    // mutex) and from the GUI thread; none of them waits for the GUI thread.
    bool isEnabled() const override;
    void setProgress(int value, int detail) override;
    QList<QByteArray> enteredSins() const override;
    void setSavedCount(int count) override;
    void addNoticeMessage(const QString &message) override;

    // The save step's result: items in the answer, or a negative code; 0
    // until a save step ran.
    int savedCount() const { return m_savedCount.load(); }
    // The notice messages, at most one per S.I.N., in ascending order of the
    // S.I.N. texts.
    QList<CString> noticeMessages() const;
    int progressValue() const;
    QString statusText() const;
    // The listener object, once the dialog has been shown.
    TddHttpServer *listener() const { return m_listener; }
    // The port the listener starts on (by the edition; tests pick a free one).
    quint16 listenerPort() const { return m_port; }
    void setListenerPort(quint16 port) { m_port = port; }

    // Every way out (its own close, Cancel, Escape, the window's close
    // button) stops the timers and the listener and detaches the dialog, so
    // that no later report or worker use reaches it.
    void done(int result) override;

public slots:
    void timerTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void startDownload();
    void saveLocalFile(const CString &path);
    void showStatus();
    void detach();

    Ui::DlgTDDProgressWait *m_ui;
    mutable QMutex m_lock; // the progress value, the status text and the messages
    int m_progress = 0;
    QString m_status;
    QMap<QByteArray, CString> m_notices;
    int m_shown = -1;
    QTimer *m_timer;
    QTimer *m_closeTimer;
    TddSinList *m_sins;
    short m_kind;
    quint16 m_port;
    std::atomic<int> m_savedCount{0};
    std::atomic<bool> m_enabled{true};
    TddHttpServer *m_listener = nullptr;
    bool m_attached = false;
    bool m_started = false;
    QPointer<MyWorkerThread> m_signIn;
};
