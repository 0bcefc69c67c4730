#include "ProgramStart.h"
#include "Edition.h"
#include <QDebug>
#include <QIcon>
#include <QSslSocket>
#include "BatchSummary.h"
#include "BwMessages.h"
#include "CSingleInstanceGuard.h"
#include "MainWindow.h"
#include "TabWndApp.h"

namespace {
bool isBatchRun(int argc, char **argv)
{
    return argc > 2 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}
} // namespace

int wrenfoldMain(int &argc, char **argv)
{
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    TabWndApp *app = TabWndApp::create(argc, argv);
    const QString title = programTitle();

    // Decided before the start-up runs: a batch run has nobody to answer a
    // box, so every message of the run goes to stderr and the log.
    const bool batch = isBatchRun(argc, argv);
    static CNonInteractiveMessageHook batchHook;
    if (batch) {
        batchHook.setLogFunction([](const QString &line) {
            if (TabWndApp::instance())
                TabWndApp::instance()->log(line);
        });
        setMessageHook(&batchHook);
        app->setNonInteractive(true);
    }

    // The single-instance guard comes before the start-up touches anything
    // of the user's: taken after it, a second start could truncate the
    // running one's log and run beside it.  A batch run takes no guard.
    CSingleInstanceGuard guard(title);
    bool holdsGuard = false;
    if (!batch) {
        holdsGuard = guard.tryToRun();
        app->setLogStart(holdsGuard ? AppServices::LogStart::Fresh : AppServices::LogStart::Append);
    }

    if (app->initialize() != 0)
        return -1;

    if (batch) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const QString list = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        qDebug().noquote() << QStringLiteral("print result ") + list;
        writeTaxResultFile(folder, list);
        return 0;
    }

    // Allow2nd is read from the configuration, so it is asked only now.
    if (!holdsGuard && !app->allowSecondInstance()) {
        showInformation(QStringLiteral("%1 is already running!").arg(title));
        return 0;
    }

    if (!QSslSocket::supportsSsl()) {
        showInformation(QStringLiteral("This system's SSL/TLS (%1/%2), please email these details and OS "
                                       "version for support.")
                            .arg(QSslSocket::sslLibraryBuildVersionString())
                            .arg(QSslSocket::sslLibraryVersionNumber()));
    }

    MainWindow *mainWindow = MainWindow::instance();
    // After the window: its construction registers the image resources.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/images/netfile-%1.ico").arg(kTaxYear)));
    app->setMainWindow(mainWindow);
    mainWindow->setGeometry(app->savedWindowRect());
    mainWindow->setMinimumSize(768, 480);
    mainWindow->show();

    const int rc = QApplication::exec();
    // The settings take the window's geometry, so they are stored while it
    // exists; then the window and its return views go, then the application.
    app->saveSettingsOnClose();
    delete mainWindow;
    delete app;
    return rc;
}
