#include "DlgTDDProgressWait.h"

#include <cstdio>
#include <string>
#include <QFile>
#include <QMutexLocker>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>

#include "BwUtils.h"
#include "Edition.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "TddHttpServer.h"
#include "TddSinList.h"
#include "TddWorkers.h"
#include "ui_DlgTDDProgressWait.h"

namespace {
constexpr int kFinished = 100; // set by the timer after a success
constexpr int kCloseDelayMs = 3000;
constexpr int kListenerFailed = -30;

// The S.I.N. a notice message names ("For tax payer (S.I.N. <sin>), ..."),
// or the whole message when it names none.
QByteArray sinOfMessage(const QString &message)
{
    static const QString head = QStringLiteral("(S.I.N. ");
    const int start = message.indexOf(head);
    if (start >= 0) {
        const int from = start + head.size();
        const int end = message.indexOf(QLatin1Char(')'), from);
        if (end >= 0)
            return message.mid(from, end - from).toUtf8();
    }
    return message.toUtf8();
}
} // namespace

DlgTDDProgressWait::DlgTDDProgressWait(int kind, TddSinList *sins, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DlgTDDProgressWait), m_timer(new QTimer(this)), m_closeTimer(new QTimer(this)),
      m_sins(sins), m_kind(static_cast<short>(kind)), m_port(g_editionCode == 2 ? 46248 : 46249)
{
    m_ui->setupUi(this);
    setWindowTitle(kind == 1 ? tr("Auto-Fill Return Progress") : tr("View NOA Progress"));
    m_enabled.store(QWidget::isEnabled());
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    m_timer->start();
    // The pause before closing runs on the event loop: the GUI never sleeps.
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(kCloseDelayMs);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    detach();
    delete m_ui;
}

bool DlgTDDProgressWait::isEnabled() const
{
    return m_enabled.load();
}

void DlgTDDProgressWait::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        m_enabled.store(QWidget::isEnabled());
    QDialog::changeEvent(event);
}

void DlgTDDProgressWait::setProgress(int value, int detail)
{
    {
        QMutexLocker lock(&m_lock);
        // After a final value a late, lower report (a browser request after
        // success, a worker after a failure) would undo the end: ignored.
        if (m_progress >= 99 && value < m_progress)
            return;
        m_progress = value;
        if (value == 10) {
            m_status = tr("Start to token request ...");
        } else if (value == 20) {
            m_status = tr("You are about to be redirected to CRA secure server to authorize Auto-Fill/Express-NOA ...");
        } else if (value == 50) {
            m_status = tr("Start to receive data ...");
        } else if (value == 99) {
            m_status = tr("%1 record(s) saved into tax data locally (%2).").arg(qMax(detail - 1000, 0)).arg(detail);
        } else if (value == 1000) {
            m_status = detail == 100 ? tr("initial web service handshake failed, code = %1").arg(detail)
                                     : tr("some error occured, code = %1").arg(detail);
        } else if (value > 100) {
            m_status = tr("some unpected error occured, code = %1 - %2.").arg(value).arg(detail);
        }
    }
    // Widgets only on the GUI thread; a report may come from a worker.
    QMetaObject::invokeMethod(
        this, [this] { showStatus(); }, Qt::QueuedConnection);
}

QList<QByteArray> DlgTDDProgressWait::enteredSins() const
{
    return m_sins ? m_sins->values() : QList<QByteArray>();
}

void DlgTDDProgressWait::setSavedCount(int count)
{
    m_savedCount.store(count);
}

void DlgTDDProgressWait::addNoticeMessage(const QString &message)
{
    QMutexLocker lock(&m_lock);
    m_notices.insert(sinOfMessage(message), CString(message));
}

QList<CString> DlgTDDProgressWait::noticeMessages() const
{
    QMutexLocker lock(&m_lock);
    return m_notices.values();
}

int DlgTDDProgressWait::progressValue() const
{
    QMutexLocker lock(&m_lock);
    return m_progress;
}

QString DlgTDDProgressWait::statusText() const
{
    QMutexLocker lock(&m_lock);
    return m_status;
}

void DlgTDDProgressWait::showStatus()
{
    const QString text = statusText();
    if (!text.isEmpty())
        m_ui->lblStatus->setText(text);
}

void DlgTDDProgressWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QProgressBar *bar = m_ui->progressBar;
    bar->setRange(0, 100);
    bar->setValue(qBound(0, progressValue(), 100));
    bar->setTextVisible(true);
    bar->setFormat(tr("Loading..."));
    bar->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A window shown again (restored from the task bar) starts nothing.
    if (!m_started && !event->spontaneous()) {
        m_started = true;
        startDownload();
    }
}

void DlgTDDProgressWait::startDownload()
{
    m_listener = TddHttpServer::instance(this);
    m_attached = true;
    TddWebService &service = m_listener->service();
    service.setServiceKind(CString(QString::number(kTaxYear)), m_kind);
    const CString localFile = TabWndApp::instance()->config().TDDDataFile;
    if (!localFile.isEmpty()) {
        saveLocalFile(localFile);
        return;
    }
    // The worker is nobody's child and deletes itself when it ends; the
    // listener object keeps track of it, and closing the dialog cancels it
    // and waits for it.
    auto *worker = new ThreadTDDGetWebAuth(&service);
    m_signIn = worker;
    m_listener->startWorker(worker);
}

void DlgTDDProgressWait::saveLocalFile(const CString &path)
{
    CString logPath;
    TabWndApp::instance()->auxFilePath(logPath, 0);
    FILE *log = std::fopen(QFile::encodeName(logPath).constData(), "a");
    std::string answer;
    loadFileToString(path, answer);
    TddWebService &service = m_listener->service();
    const int saved = m_kind == 1 ? service.saveTaxData(log, answer) : service.saveNoticesOfAssessment(log, answer);
    m_savedCount.store(saved);
    if (log)
        std::fclose(log);
}

void DlgTDDProgressWait::timerTimeout()
{
    int value = 0;
    QString text;
    {
        QMutexLocker lock(&m_lock);
        value = m_progress;
        text = m_status;
    }
    if (value == m_shown)
        return;
    m_shown = value;
    if (value >= 0 && value <= 98) {
        m_ui->progressBar->setValue(value);
        if (!text.isEmpty())
            m_ui->lblStatus->setText(text);
        if (value == 20 && m_listener && !m_listener->isRunning() && !m_listener->start(m_port)) {
            // Waiting for a redirect that cannot arrive would never end.
            setProgress(1000, kListenerFailed);
        }
    } else if (value == 99) {
        {
            QMutexLocker lock(&m_lock);
            if (m_progress == 99)
                m_progress = kFinished;
        }
        m_ui->lblStatus->setText(text);
    } else if (value >= kFinished) {
        m_timer->stop();
        if (m_listener)
            m_listener->stop();
        if (value != kFinished) {
            const QString failed = tr("Error happened in auto-fill, please try again later.");
            {
                QMutexLocker lock(&m_lock);
                m_status = failed;
            }
            m_ui->lblStatus->setText(failed);
        }
        m_closeTimer->start();
    }
}

void DlgTDDProgressWait::done(int result)
{
    m_timer->stop();
    m_closeTimer->stop();
    detach();
    QDialog::done(result);
}

void DlgTDDProgressWait::detach()
{
    if (m_signIn)
        m_signIn->cancel();
    if (!m_attached || !m_listener)
        return;
    m_listener->stop();
    // Every worker of this download ends before the dialog goes: a cancel
    // also abandons the exchange a worker waits in, so this is short.
    m_listener->stopWorkers(QWebClient::DefaultTimeoutMs);
    // Waits for a worker that is inside a report; none reaches us afterwards.
    m_listener->setProgressDialog(nullptr);
    m_attached = false;
}
