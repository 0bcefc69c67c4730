#pragma once
// The main window under test: a fresh database and return folder for each
// test, no network from the show event, boxes and choosers scripted, and
// small return files written by the program's own writer.
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "Edition.h"
#include "FamilyTaxData.h"
#include "FreshDatabase.h"
#include "MainWindow.h"
#include "ReturnFile.h"
#include "ReturnViewFixture.h"
#include "TabWndApp.h"
#include "TaxEnums.h"

namespace mwfixture {

// Sets the application up as a start would, minus the network: database in
// folder, returns folder folder/returns, last folders empty, backups off.
inline bool prepareApp(const QString &folder)
{
    MainWindow::setVersionCheckEnabled(false);
    TabWndApp *app = TabWndApp::instance();
    if (openFreshDatabase(app->database(), folder) != 0)
        return false;
    QDir().mkpath(folder + "/returns");
    app->config().RetPath = folder + "/returns";
    app->config().SaveBackup = 0;
    app->config().FontSize = QStringLiteral("12");
    app->LastOpenPath.clear();
    app->LastImportPath.clear();
    return true;
}

// A single (or coupled) named return written to path; the writer's result.
inline int writeReturn(const QString &path, bool coupled = false, int province = PROV_NONRESIDENT,
                       const QString &password = QString())
{
    FamilyTaxData *f = fixture::makeFamily(coupled);
    f->self()->setProvinceCode(province);
    if (!password.isEmpty())
        f->self()->setFilePassword(password);
    const int rc = saveReturnFile(*f, g_editionCode, path);
    f->clear();
    delete f;
    return rc;
}

// The tax year sits in the second integer of the file (big-endian).
inline bool setFileTaxYear(const QString &path, qint32 year)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(4))
        return false;
    QDataStream out(&f);
    out << year;
    return out.status() == QDataStream::Ok;
}

inline bool cutFile(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.resize(size);
}

inline bool noOverrideCursor()
{
    return QGuiApplication::overrideCursor() == nullptr;
}

// A fresh window and folder for each test function: init() calls
// openWindow(), cleanup() QVERIFYs closeWindow().
struct WindowUnderTest
{
    QTemporaryDir *m_dir = nullptr;
    MainWindow *m_w = nullptr;

    QString path(const QString &name) const { return m_dir->filePath("returns/" + name); }
    bool openWindow()
    {
        m_dir = new QTemporaryDir;
        if (!prepareApp(m_dir->path()))
            return false;
        m_w = new MainWindow(TabWndApp::instance());
        return true;
    }
    // The window and the views it deleted later go; true when no road left
    // its wait cursor behind.
    bool closeWindow()
    {
        delete m_w;
        m_w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_dir;
        m_dir = nullptr;
        return noOverrideCursor();
    }
};

} // namespace mwfixture
