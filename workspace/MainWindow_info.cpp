// Information pages and the report of returns not filed online.
#include "MainWindow.h"

#include "BwClock.h"
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

#include "BwWaitCursor.h"
#include "BwMessages.h"
#include "CT1AppConfig.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "ReturnFile.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileLimits.h"
#include "TabWndApp.h"

namespace {
// Hosts of the information pages' links.  The product's own pages are on the
// configured web server.
const char *kStatisticsHost = "www23.statcan.gc.ca";
const char *kPublicServicesHost = "www.tpsgc-pwgsc.gc.ca";

QString productLink(TabWndApp *app, const QString &pathAndQuery)
{
    return QStringLiteral("https://") + QString(app->config().WrenfoldWebServer) + pathAndQuery;
}

void showPage(QWidget *parent, const QString &title, const QString &msg1, const QString &msg2, const QString &link)
{
    DlgMsgWithLink dlg(title, parent);
    dlg.setMsg1(msg1);
    dlg.setMsg2(msg2);
    dlg.setLink(link);
    dlg.exec();
}

QString editionName()
{
    CString name;
    gMsgGetTitle(g_editionCode, name);
    return name;
}
} // namespace

void MainWindow::on_actionAdd_T5008_slip_triggered()
{
    showPage(
        this, tr("T5008 Tax Slip Information"), tr("T5008 tax slip is NOT used directly in tax return."),
        tr("Capital gain is calculated from Schedule 3, you need to enter T5008 data into schedule 3.\n"
           "Read the following FAQ link:"),
        productLink(m_app, QStringLiteral("/faq/index.php?action=artikel&cat=8&id=48&artlang=en&highlight=t5008")));
}

void MainWindow::on_actionFind_Industry_Code_triggered()
{
    showPage(this, tr("Find Industry Code"), tr("Industry code is a 6-digit code."),
             tr("Find a industry code from the following web link:"),
             QStringLiteral("https://") + QLatin1String(kStatisticsHost)
                 + QStringLiteral("/imdb/p3VD.pl?Function=getVD&TVD=1369825"));
}

void MainWindow::on_actionDirect_deposit_form_triggered()
{
    showPage(this, tr("Direct Deposit Form"), tr("Canada direct deposit enrolment form"),
             tr("Please print a direct deposit from the following web link:"),
             QStringLiteral("https://") + QLatin1String(kPublicServicesHost)
                 + QStringLiteral("/recgen/form/inscription-enrolment-eng.html"));
}

void MainWindow::actionAbout()
{
    QString date = QStringLiteral("20250423");
    date.insert(6, QLatin1Char('-'));
    date.insert(4, QLatin1Char('-'));
    showPage(this, tr("About ") + programTitle(), tr("This software is released on %1.\n").arg(date), QString(),
             QString());
}

void MainWindow::on_actionUpdate_Wrenfold_triggered()
{
    const QString name = editionName();
    const bool netfile = (g_editionCode & kEditionNetfile) != 0;
    showPage(
        this, tr("Update ") + name,
        tr("Today's anti-virus software favours software update by re-install. "
           "Re-installing keeps every tax return file you have saved."),
        tr("You can download %1 from the following link").arg(name),
        productLink(m_app, netfile ? QStringLiteral("/download24-in.html") : QStringLiteral("/download24-do.html")));
}

void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered()
{
    const QString path = QStringLiteral("%1/filing%2.txt")
                             .arg(QString(m_app->runPath()), BwClock::now().toString(QStringLiteral("yyMMddHHmmss")));
    QFile report(path);
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        showInformation(tr("cannot create report file ") + path, this);
        return;
    }
    const BwWaitCursor wait;

    ReturnFileEntriesModel *files = m_app->recentFiles();
    const int rows = files->rowCount();
    int notFiled = 0;
    for (int row = 0; row < rows; ++row) {
        const QString file = files->filePathAt(row);
        const QByteArray head = QStringLiteral("%1 %2\n").arg(row, 4, 10, QLatin1Char('0')).arg(file).toUtf8();
        QFile in(file);
        // Asked before opening: a FIFO blocks in open, a device never ends.
        if (!ReturnFile::isReturnFileCandidate(file) || !in.open(QIODevice::ReadOnly)) {
            report.write(head);
            report.write("===> file open failed\n\n");
            continue;
        }
        // A damaged file is still asked for its filing state: what the
        // reader got before the damage is what the report can tell.
        FamilyTaxData family(0);
        readReturnFile(family, g_editionCode, &in);
        QString text;
        family.notFiledOnlineText(text);
        if (!text.isEmpty()) {
            report.write(head);
            report.write(QStringLiteral("===> %1\n\n").arg(text).toUtf8());
            ++notFiled;
        }
        in.close();
        family.clear();
    }
    report.write(
        QStringLiteral("Summary: Total files scaned: %1;  Not-filed files: %2\n\n").arg(rows).arg(notFiled).toUtf8());
    report.close();

    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
