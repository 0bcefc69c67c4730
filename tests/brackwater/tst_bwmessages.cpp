#include <QtTest>
#include "BwMessages.h"
#include "Edition.h"
#include "MessageBoxRecorder.h"
#include "MessageRecorder.h"

class TestBwMessages : public QObject
{
    Q_OBJECT
private slots:
    void titleFollowsEdition()
    {
        CString t;
        gMsgGetTitle(2, t);
        QCOMPARE(QString(t), QStringLiteral("Wrenfold 2024 for NetFile"));
        gMsgGetTitle(1, t);
        QCOMPARE(QString(t), QStringLiteral("Wrenfold 2024 for EFile"));
        QCOMPARE(int(g_editionCode), 2);
    }

    void recorderSeesTitleAndTextAndAnswersFromScript()
    {
        MessageBoxRecorder rec;
        rec.queueAnswer(QMessageBox::Yes);
        gMsgInformation(g_editionCode, "File saved");
        QCOMPARE(gMsgQuestion(g_editionCode, "Go on?"), QMessageBox::Yes);
        QCOMPARE(gMsgQuestion(g_editionCode, "Again?"), QMessageBox::No); // default answer
        rec.setDefaultAnswer(QMessageBox::Yes);
        QVERIFY(CYesNoContinueDlg::warnYesNoMsg(nullptr, "Wrenfold Warning Message", "Sure?"));

        QCOMPARE(rec.count(), 4);
        QCOMPARE(rec.entries()[0].kind, MessageRecorder::Information);
        QCOMPARE(rec.entries()[0].title, QStringLiteral("Wrenfold 2024 for NetFile"));
        QCOMPARE(rec.entries()[0].text, QStringLiteral("File saved"));
        QCOMPARE(rec.count(MessageRecorder::Question), 3);
        QCOMPARE(rec.last().title, QStringLiteral("Wrenfold Warning Message"));
        QCOMPARE(rec.last().text, QStringLiteral("Sure?"));
    }

    void recorderUninstallsOnDestruction()
    {
        CMessageHook *before = messageHook();
        {
            MessageRecorder rec;
            QCOMPARE(messageHook(), static_cast<CMessageHook *>(&rec));
            {
                MessageRecorder inner;
                QCOMPARE(messageHook(), static_cast<CMessageHook *>(&inner));
            }
            QCOMPARE(messageHook(), static_cast<CMessageHook *>(&rec));
        }
        QCOMPARE(messageHook(), before);
    }

    void composedDialogsGoThroughHook()
    {
        MessageBoxRecorder rec;
        CYesNoContinueDlg dlg("Wrenfold Warning Message");
        dlg.setMsg(0, "first", false);
        dlg.setLinkMsg(2, "see", "https://example.invalid/x");
        rec.queueAnswer(QMessageBox::Yes);
        QCOMPARE(dlg.exec(), 1);
        QCOMPARE(rec.last().text, QStringLiteral("first\n\nsee https://example.invalid/x"));
        QCOMPARE(dlg.exec(), 0);

        dlgGeneralInput in("Enter password to open file");
        in.setMsg(0, "Please enter the password for this return file");
        in.setMsg(3, "Press 'Cancel' button to cancel");
        QCOMPARE(in.exec(), int(QDialog::Rejected)); // empty input queue cancels
        rec.queueInput("secret");
        QCOMPARE(in.exec(), int(QDialog::Accepted));
        QCOMPARE(in.getInput(), QStringLiteral("secret"));
        QCOMPARE(rec.last().title, QStringLiteral("Enter password to open file"));
        QVERIFY(rec.last().text.startsWith("Please enter the password"));

        DlgMsgWithLink link("Find Industry Code");
        link.setMsg1("Industry code is a 6-digit code.");
        link.setMsg2("Find a industry code from the following web link:");
        link.setLink("https://example.invalid/imdb");
        link.exec();
        QCOMPARE(rec.last().kind, MessageRecorder::Link);
        QCOMPARE(rec.last().title, QStringLiteral("Find Industry Code"));
        QCOMPARE(rec.last().link, QStringLiteral("https://example.invalid/imdb"));
        QVERIFY(rec.last().text.contains("6-digit"));
    }

    void nonInteractiveAnswersNoAndCancelsPrompts()
    {
        CNonInteractiveMessageHook batch;
        QStringList log;
        batch.setLogFunction([&log](const QString &l) { log << l; });
        CMessageHook *prev = setMessageHook(&batch);

        gMsgInformation(2, "File folder is read only");
        QCOMPARE(gMsgQuestion(2, "Overwrite?"), QMessageBox::No);
        QVERIFY(!CYesNoContinueDlg::warnYesNoMsg(nullptr, "T", "Continue?"));
        dlgGeneralInput in("Enter password to open file");
        in.setInput("preset");
        QCOMPARE(in.exec(), int(QDialog::Rejected));
        QCOMPARE(in.getInput(), QStringLiteral("preset"));
        // A hook that knows no composed questions gets them as one question,
        // each line at its row and a link after its text.
        QVERIFY(!bwAskComposed(nullptr, "T", {{2, "b", {}}, {0, "a", {}}, {3, "see", "https://example.invalid/x"}},
                               QSize(600, 400)));

        setMessageHook(prev);
        QCOMPARE(log.size(), 5);
        QVERIFY(log[4].endsWith("a\n\nb\nsee https://example.invalid/x"));
        QVERIFY(log[0].contains("Wrenfold 2024 for NetFile") && log[0].contains("File folder is read only"));
        QVERIFY(log[1].contains("Overwrite?"));
        QVERIFY(log[3].contains("Enter password to open file"));
    }
};

QTEST_MAIN(TestBwMessages)
#include "tst_bwmessages.moc"
