// Sending a return file to support: the address checks of the dialog, the
// request the upload makes, and which answers count as sent, against the
// loopback HTTPS fake.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "DlgSendFileForHelp.h"
#include "FakeHttpsServer.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "QWebClient.h"
#include "ReturnFile.h"
#include "ReturnViewFixture.h"
#include "ScriptedChoosers.h"
#include "TabWndApp.h"
#include "ui_DlgSendFileForHelp.h"

using Answer = FakeHttpsServer::Answer;

namespace {
const char *kPath = "/php/fileupload2.php";
const QString kSent = QStringLiteral("file is sent successfully, we will contact you at ");
const QString kNotSent = QStringLiteral("file is NOT sent, please contact us for solution.");

// 15:07 on 3 April: the upload name starts "04031507-".
QDateTime sendTime()
{
    return QDateTime(QDate(2025, 4, 3), QTime(15, 7, 42));
}

int fillAndOk(QDialog *d, const QString &email, const QString &message)
{
    auto *dlg = qobject_cast<DlgSendFileForHelp *>(d);
    if (!dlg)
        return QDialog::Rejected;
    dlg->ui()->edtEmail->setText(email);
    dlg->ui()->edtMsg->setPlainText(message);
    dlg->ui()->buttonBox->button(QDialogButtonBox::Ok)->click();
    return dlg->result();
}

// The value of one plain form part of a multipart body.
QByteArray partValue(const QByteArray &body, const QByteArray &name)
{
    const QByteArray head = "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
    const int at = body.indexOf(head);
    if (at < 0)
        return "<missing>";
    const int start = at + head.size();
    return body.mid(start, body.indexOf("\r\n--", start) - start);
}
} // namespace

class TestDlgSendFileForHelp : public QObject
{
    Q_OBJECT
    FakeHttpsServer m_server;
    QTemporaryDir m_dir;
    QString m_file;
    QByteArray m_fileBytes;

    Form_Return *savedView()
    {
        FamilyTaxData *family = fixture::makeFamily(false);
        const QFileInfo info(m_file);
        return new Form_Return(&info, family, MainWindow::instance(), nullptr, 1, 12);
    }

private slots:
    void initTestCase()
    {
        MainWindow::instance();
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        QWebClient::setExtraCaCertificates({FakeHttpsServer::caCertificatePath()});
        m_file = m_dir.filePath("Doe_Jane.r24");
        QScopedPointer<FamilyTaxData> family(fixture::makeFamily(false));
        QCOMPARE(saveReturnFile(*family, 2, m_file), 0);
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_fileBytes = f.readAll();
    }
    void init() { m_server.clearRequests(); }

    void addressPattern_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("two letters") << "a@b.co" << true;
        QTest::newRow("capitals") << "A@B.COM" << true;
        QTest::newRow("four letters") << "first.last+tag@mail-host.info" << true;
        QTest::newRow("six letters") << "x@y.museum" << false;
        QTest::newRow("leading blank") << " a@b.com" << false;
        QTest::newRow("trailing blank") << "a@b.com " << false;
        QTest::newRow("empty") << "" << false;
    }
    void addressPattern()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        MessageRecorder rec;
        DlgSendFileForHelp dlg(nullptr);
        const QString longMessage(250, QLatin1Char('m'));
        QCOMPARE(fillAndOk(&dlg, email, longMessage) == QDialog::Accepted, accepted);
        QCOMPARE(dlg.email(), email);
        if (accepted) {
            QVERIFY(rec.isEmpty());
            // Longer than the label asks for, kept in full.
            QCOMPARE(dlg.message(), longMessage);
        } else {
            QCOMPARE(rec.texts(), QStringList{"please enter a valid email address."});
            QVERIFY(dlg.message().isEmpty());
        }
    }

    void secondAddressCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "john.doe@mail.example.com" << true;
        QTest::newRow("underscore") << "john_doe@example.org" << true;
        QTest::newRow("no dot after @") << "john@example" << false;
        QTest::newRow("blank inside") << "john doe@example.com" << false;
    }
    void secondAddressCheck()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmailAddress(email), valid);
    }

    void sendsTheFileWithTheThreeFields()
    {
        MessageRecorder rec;
        m_server.setAnswer(kPath, Answer::text(200, "whatever the page says"));
        QScopedPointer<Form_Return> view(savedView());
        ScriptedChoosers choosers([](QDialog *d) {
            [&] { QCOMPARE(d->windowTitle(), QString("Send Return File for Help")); }();
            return fillAndOk(d, "a@b.co", QString::fromUtf8("Line one\nlíne two %1"));
        });
        sendReturnFileForHelp(view.data(), MainWindow::instance(), m_server.hostPort(), sendTime());

        QCOMPARE(rec.texts(), QStringList{kSent + "a@b.co"});
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(m_server.requestCount(), 1);
        const FakeHttpsServer::Request req = m_server.lastRequest();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.path, QString(kPath));
        const QByteArray body = req.body;
        QCOMPARE(partValue(body, "email"), QByteArray("a@b.co"));
        const QString title = TabWndApp::instance()->productTitle();
        QCOMPARE(QString::fromUtf8(partValue(body, "msg")),
                 title + QString::fromUtf8(" special\nLine one\nlíne two %1"));
        QCOMPARE(QString::fromUtf8(partValue(body, "path")), m_file);
        // Fields in the order email, msg, path.
        const int email = body.indexOf("name=\"email\"");
        const int msg = body.indexOf("name=\"msg\"");
        const int path = body.indexOf("name=\"path\"");
        QVERIFY(email >= 0 && email < msg && msg < path);
        QVERIFY(body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"04031507-Doe_Jane.r24\"\r\n"));
        QVERIFY(body.contains("\r\n\r\n" + m_fileBytes + "\r\n--"));
    }

    void failuresAreNotSent_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("closeAfter");
        // post() takes an error status with a body for an answer; it is no upload.
        QTest::newRow("500 with body") << 500 << QByteArray("server error page") << -1;
        QTest::newRow("404") << 404 << QByteArray() << -1;
        QTest::newRow("closed early") << 200 << QByteArray("OK") << 10;
    }
    void failuresAreNotSent()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, closeAfter);
        MessageRecorder rec;
        Answer a = Answer::text(status, body);
        a.closeAfterBytes = closeAfter;
        m_server.setAnswer(kPath, a);
        QScopedPointer<Form_Return> view(savedView());
        ScriptedChoosers choosers([](QDialog *d) { return fillAndOk(d, "a@b.co", "help"); });
        sendReturnFileForHelp(view.data(), MainWindow::instance(), m_server.hostPort(), sendTime());
        // The network layer may retry a connection closed early.
        QVERIFY(m_server.requestCount() >= 1);
        QCOMPARE(rec.texts(), QStringList{kNotSent});
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void untrustedCertificateIsNotSent()
    {
        FakeHttpsServer untrusted(FakeHttpsServer::Cert::Untrusted);
        QVERIFY2(untrusted.start(), qPrintable(untrusted.errorString()));
        untrusted.setAnswer(kPath, Answer::text(200, "OK"));
        MessageRecorder rec;
        QScopedPointer<Form_Return> view(savedView());
        ScriptedChoosers choosers([](QDialog *d) { return fillAndOk(d, "a@b.co", "help"); });
        sendReturnFileForHelp(view.data(), MainWindow::instance(), untrusted.hostPort(), sendTime());
        QCOMPARE(untrusted.requestCount(), 0);
        QCOMPARE(rec.texts(), QStringList{kNotSent});
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void nothingSentWithoutAFileOrAnAnswer()
    {
        MessageRecorder rec;
        m_server.setAnswer(kPath, Answer::text(200, "OK"));
        int dialogs = 0;
        ScriptedChoosers choosers([&](QDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        // An untitled return: nothing to send.
        {
            QScopedPointer<Form_Return> view(
                new Form_Return(nullptr, fixture::makeFamily(false), MainWindow::instance(), nullptr, 1, 12));
            sendReturnFileForHelp(view.data(), MainWindow::instance(), m_server.hostPort(), sendTime());
            QCOMPARE(rec.texts(), QStringList{"Please save return to a file first."});
            QCOMPARE(dialogs, 0);
        }
        // No return view in front: the menu command does nothing.
        QVERIFY(!MainWindow::instance()->currentReturnView());
        QVERIFY(QMetaObject::invokeMethod(MainWindow::instance(), "onSendReturnFile"));
        QCOMPARE(dialogs, 0);
        QCOMPARE(rec.count(), 1);
        // The dialog cancelled.
        rec.clear();
        QScopedPointer<Form_Return> view(savedView());
        sendReturnFileForHelp(view.data(), MainWindow::instance(), m_server.hostPort(), sendTime());
        QCOMPARE(dialogs, 1);
        QVERIFY(rec.isEmpty());
        QCOMPARE(m_server.requestCount(), 0);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestDlgSendFileForHelp tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    delete MainWindow::instance();
    Q_UNUSED(app)
    return rc;
}
#include "tst_dlgsendfileforhelp.moc"
