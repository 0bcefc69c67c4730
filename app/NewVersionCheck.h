#pragma once
// The new-version check as the main window runs it: the query goes out
// without waiting, so the window paints and answers while the product web
// server takes its time; the box appears when the answer comes.  One check
// at a time; cancel() drops a check under way (the window is closing).
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

class NewVersionCheck : public QObject
{
    Q_OBJECT
public:
    explicit NewVersionCheck(QObject *parent = nullptr);
    ~NewVersionCheck() override;

    // Sends the query to host unless a check is under way or testingMode is
    // on.  boxParent: the parent of the new-version box.  True when sent.
    bool start(const QString &host, bool testingMode, QWidget *boxParent);
    // From the query until the box (when one is shown) is closed.
    bool isRunning() const { return m_running; }
    // Aborts the query under way; no box follows.
    void cancel();
    // The query's whole-exchange time limit (CWebInfoUtil::QueryTimeoutMs
    // unless set); a check not answered in full by then ends as a failed
    // exchange.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

signals:
    // The check ended with the status code of the query (as
    // CWebInfoUtil::queryInfo gives it), after the box when one was shown.
    void finished(int code);

private:
    void onReplyFinished();

    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    QPointer<QWidget> m_boxParent;
    bool m_running = false;
    int m_timeLimitMs;
};
