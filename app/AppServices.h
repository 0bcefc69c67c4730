#pragma once
// The application's services without its widget side: folders, the log and
// run files, the configuration and settings values, the database and the
// recent files, reached through the one instance.  The rules and the
// interface folders include this header; TabWndApp.h adds the QApplication,
// the start-up and the message boxes.  Nothing here may include a widget
// header (tests/check-layers.sh checks what validation/ sees).
#include <QPointer>
#include <QRect>
#include <QString>
#include "CSettingsStore.h"
#include "CSqliteDBManager.h"
#include "CString.h"
#include "CT1AppConfig.h"
#include "ReturnFileEntriesModel.h"

class QSqlDatabase;
class QWidget;

class AppServices
{
public:
    // The application's services; null before the application object is
    // made and after it is gone.
    static AppServices *instance();

    // The main window: the parent of boxes that name none; null in a batch
    // run and before the window exists.
    QWidget *mainWindow() const;
    void setMainWindow(QWidget *w);

    // Batch runs have no user: boxes of the start-up go to the message hook
    // instead of blocking.
    void setNonInteractive(bool on) { m_nonInteractive = on; }
    bool isNonInteractive() const { return m_nonInteractive; }
    bool allowSecondInstance() const;

    // --- folders ------------------------------------------------------------
    const CString &productTitle() const { return m_productTitle; }
    const CString &logFilePath() const { return m_logFilePath; }
    const QRect &screenArea() const { return m_screenArea; }
    const CString &dirSeparator() const { return m_dirSeparator; }
    const CString &programPath() const { return m_programPath; }
    const CString &documentsPath() const { return m_documentsPath; }
    const CString &appDataPath() const { return m_appDataPath; }
    const CString &runPath() const { return m_runPath; }
    const CString &sysPath() const { return m_sysPath; }
    const CString &dbPath() const { return m_dbPath; }

    // --- log and run files -----------------------------------------------
    // How createLogFile starts the log.  The start that holds the
    // single-instance guard begins it afresh; a start that found the guard
    // held adds to it.  Unset (a batch run, a test) it looks for a running
    // instance itself.
    enum class LogStart { Probe, Fresh, Append };
    void setLogStart(LogStart start) { m_logStart = start; }
    void createLogFile();
    void log(const char *messageUtf8);
    void log(const QString &message) { log(message.toUtf8().constData()); }
    // which != 0: the filing result file; 0: the filing log.
    void filingFilePath(CString &out, int which) const;
    int appendNetfileLog(const CString &name, const CString &result, const CString &confirmation,
                         const CString &message);
    void efileFilePath(CString &out, int which) const;
    // kind 0 tddlog.txt, 1 tddlog2.txt, 2 findfiles.csv, else the bare folder.
    void auxFilePath(CString &out, int kind) const;
    int deployNoaFiles();

    // --- configuration ----------------------------------------------------
    CT1AppConfig &config() { return m_config; }
    const CT1AppConfig &config() const { return m_config; }

    // --- database and recent files ----------------------------------------
    // path: in the system folder, out the database file; 0 or 99.
    int openDatabase(CString &path);
    // The database manager's open flag.
    bool databaseIsOpen() const;
    // The manager of the default connection (GUI thread only).
    CSqliteDBManager &database() { return m_db; }
    // A worker thread's own connection, added by the caller with the
    // "QSQLITE" driver under a name of its own, opened on the same file.
    bool openDatabaseConnection(QSqlDatabase &connection) const;
    void closeDatabaseConnection(QSqlDatabase &connection) const;

    // Refills the recent-files model, names filtered by `filter`.
    ReturnFileEntriesModel *loadRecentFiles(const QString &filter);
    // The model as last loaded (the welcome page's filter applied).
    ReturnFileEntriesModel *recentFiles() { return &m_recentFiles; }
    // Records an open or save of a return file; the row id or 0.
    int updateRecentFile(const QString &name1, const QString &name2, const QString &path);
    // Deletes the file from the disk, its rows and the model row.
    void deleteRecentFile(const QModelIndex &index);

    // --- settings ----------------------------------------------------------
    // The settings values are members of the configuration (config()); the
    // two last-used folders live here.
    int loadSettings();
    QRect savedWindowRect() const;
    // The preferences dialog's Apply.
    int saveSettings();
    // End of a normal run: window state and last folders, then closes the database.
    int saveSettingsOnClose();

    CString LastOpenPath;
    CString LastImportPath;

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

protected:
    // Made and ended by the application object only.
    AppServices();
    virtual ~AppServices();

    // --- start-up state (filled by the application's initialize) ---
    CString m_logFilePath;
    QRect m_screenArea;
    CT1AppConfig m_config;
    CString m_dirSeparator;
    CString m_programPath;
    CString m_documentsPath;
    CString m_appDataPath;
    CString m_runPath;
    CString m_sysPath;
    CString m_dbPath;
    CString m_productTitle;

    // --- database and settings state ---
    CSqliteDBManager m_db;
    ReturnFileEntriesModel m_recentFiles;
    CSettingsStore m_settingsStore;

private:
    static AppServices *s_services;
    QPointer<QObject> m_mainWindow;
    bool m_nonInteractive = false;
    LogStart m_logStart = LogStart::Probe;
};

// The information box the whole program uses, through the message hook; a
// null parent means the main window.  Here, so that services without a
// widget can tell the user (defined in TabWndApp.cpp).
int showInformation(const QString &text, QWidget *parent = nullptr);

// Makes the folder (and its parents) exist and gives it to its owner alone
// (0700); false when it does not exist afterwards or keeps other rights.
bool makePrivateFolder(const QString &path);

// One application-log line appended to the file at path.
void appendLogLine(const QString &path, const char *messageUtf8);
// Copies a folder tree; see the definition for the rules.
bool copyFolderRecursively(const QString &source, const QString &target, bool replace);
