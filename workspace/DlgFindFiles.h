#pragma once
// Searches the computer for return files of a chosen tax year on a worker
// thread, lists what it finds, keeps the list in a results file from one
// opening to the next, and opens the chosen file through the main window.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class MainWindow;
class ThreadFindFiles;

namespace Ui {
class DlgFindFiles;
}

class DlgFindFiles : public QDialog
{
    Q_OBJECT
public:
    // parent: the main window, which opens or imports the chosen file.
    DlgFindFiles(const QString &title, const QString &resultsFile, QWidget *parent);
    // Stops any running search and waits for every worker of the dialog.
    ~DlgFindFiles() override;

    void loadResults();
    void saveResults();
    // True when no search runs; otherwise tells the user to stop it first.
    bool isSearchIdle();

    // Roots the second search walks besides the eight folders (the drive
    // roots by default).
    void setDriveRoots(const QStringList &roots) { m_driveRoots = roots; }
    // The eight folders every search walks, in order.
    static QStringList standardFolders();

    QStandardItemModel *resultModel() { return &m_model; }
    Ui::DlgFindFiles *ui() const { return m_ui; }
    int finishedSearches() const { return m_finished; }
    bool isSearching() const { return m_running != nullptr; }

public slots:
    void onProgressChanged(int seconds);
    void onThreadFinished();

private slots:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnOpenReturn();
    void on_btnClose();
    void on_btnClearResult();

private:
    Ui::DlgFindFiles *m_ui;
    MainWindow *m_mainWindow;
    QStandardItemModel m_model;
    QString m_statusText;
    ThreadFindFiles *m_running = nullptr;
    QString m_resultsFile;
    int m_finished = 0;
    QStringList m_driveRoots;
    // Every worker this dialog made, waited for before the dialog goes.
    QList<QPointer<ThreadFindFiles>> m_workers;
};
