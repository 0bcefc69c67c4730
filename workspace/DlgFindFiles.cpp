#include "DlgFindFiles.h"
#include "ui_DlgFindFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

#include "BwWaitCursor.h"
#include "BwMessageHook.h"
#include "Edition.h"
#include "MainWindow.h"
#include "TabWndApp.h"
#include "ThreadFindFiles.h"

DlgFindFiles::DlgFindFiles(const QString &title, const QString &resultsFile, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DlgFindFiles), m_mainWindow(qobject_cast<MainWindow *>(parent)),
      m_resultsFile(resultsFile)
{
    m_ui->setupUi(this);
    setWindowTitle(title);
    m_ui->grpSearchOption->setId(m_ui->radLastYear, 0);
    m_ui->grpSearchOption->setId(m_ui->radCurYear, 1);
    m_ui->grpSearchOption->setId(m_ui->radPriorYears, 2);
    for (const QFileInfo &drive : QDir::drives())
        m_driveRoots << drive.absoluteFilePath();
    loadResults();
    m_ui->listView->setModel(&m_model);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(m_ui->btnOpen, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(m_ui->btnClear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    // A worker reports its end before its thread has stopped, and every
    // search leaves one behind: none may be destroyed while it still runs.
    for (const QPointer<ThreadFindFiles> &w : qAsConst(m_workers))
        if (w)
            w->cancel();
    for (const QPointer<ThreadFindFiles> &w : qAsConst(m_workers))
        if (w)
            w->wait();
    delete m_ui;
}

void DlgFindFiles::loadResults()
{
    const BwWaitCursor wait;
    QFile file(m_resultsFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.size() > 3)
                m_model.appendRow(new QStandardItem(line));
        }
    }
}

void DlgFindFiles::saveResults()
{
    // An empty list keeps the file's earlier content.
    if (m_model.rowCount() == 0)
        return;
    const BwWaitCursor wait;
    QFile file(m_resultsFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream out(&file);
        out.setCodec("UTF-8");
        for (int row = 0; row < m_model.rowCount(); ++row)
            out << m_model.item(row)->text() << "\n";
    }
}

bool DlgFindFiles::isSearchIdle()
{
    if (!m_running)
        return true;
    showInformation(tr("Please stop the search process first"), this);
    return false;
}

QStringList DlgFindFiles::standardFolders()
{
    const QString base = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).dir().path();
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return {base + QStringLiteral("/wrenfold_2022n"),
            base + QStringLiteral("/wrenfold_2022e"),
            docs + QStringLiteral("/wrenfold/2023"),
            docs + QStringLiteral("/wrenfold-efile/2023"),
            docs + QStringLiteral("/wrenfold/%1").arg(kTaxYear),
            docs + QStringLiteral("/wrenfold-efile/%1").arg(kTaxYear),
            home,
            base};
}

void DlgFindFiles::on_btnSearch_clicked()
{
    if (m_running)
        return;
    QStringList extensions;
    switch (m_ui->grpSearchOption->checkedId()) {
    case 1: extensions << QStringLiteral("r24"); break;
    case 0: extensions << QStringLiteral("r23"); break;
    case 2: extensions << QStringLiteral("r22") << QStringLiteral("r21") << QStringLiteral("r20"); break;
    default: messageHook()->warning(this, tr("Warning"), tr("Please choose search file option first!")); return;
    }

    QStringList folders = standardFolders();
    // The drive roots take long: only the second search of a dialog walks them.
    const bool withRoots = m_finished == 1;
    if (withRoots)
        folders += m_driveRoots;

    auto *worker = new ThreadFindFiles(this, &m_model, &m_statusText);
    m_running = worker;
    m_workers.append(worker);
    connect(worker, &ThreadFindFiles::progressChanged, this, &DlgFindFiles::onProgressChanged);
    connect(worker, &ThreadFindFiles::finished, this, &DlgFindFiles::onThreadFinished);
    worker->setSearch(folders, extensions);
    if (withRoots)
        worker->setDriveRoots(m_driveRoots);
    worker->start(QThread::InheritPriority);
}

void DlgFindFiles::on_btnStop_clicked()
{
    if (m_running)
        m_running->cancel();
}

void DlgFindFiles::on_btnClearResult()
{
    if (isSearchIdle())
        m_model.removeRows(0, m_model.rowCount());
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!isSearchIdle())
        return;
    const QModelIndex current = m_ui->listView->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_model.itemFromIndex(current)->text();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        showInformation(tr("cannot read this file"), this);
        return;
    }
    if (m_mainWindow) {
        if (info.suffix().compare(QLatin1String("r24"), Qt::CaseInsensitive) == 0)
            m_mainWindow->openReturnFile(path);
        else
            m_mainWindow->importPriorYearFile(path);
    }
    reject();
}

void DlgFindFiles::on_btnClose()
{
    if (m_running)
        m_running->cancel();
    reject();
}

void DlgFindFiles::onProgressChanged(int seconds)
{
    QString status;
    if (auto *worker = qobject_cast<MyWorkerThread *>(sender())) {
        QMutexLocker lock(worker->mutex());
        status = m_statusText;
    } else {
        status = m_statusText;
    }
    // One multi-argument fill: a "%1" inside the path stays as it is.
    m_ui->lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(status, QString::number(seconds)));
}

void DlgFindFiles::onThreadFinished()
{
    if (auto *worker = qobject_cast<MyWorkerThread *>(sender())) {
        QMutexLocker lock(worker->mutex());
        m_statusText = QStringLiteral("search stopped");
    } else {
        m_statusText = QStringLiteral("search stopped");
    }
    m_ui->lblSearching->setText(QStringLiteral("search stopped"));
    m_running = nullptr;
    saveResults();
    ++m_finished;
}
