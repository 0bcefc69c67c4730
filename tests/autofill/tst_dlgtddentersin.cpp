// The S.I.N. entry dialog: which fields reach the list, and where an invalid
// number stops the OK.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "DlgTDDEnterSin.h"
#include "MessageRecorder.h"
#include "TabWndApp.h"
#include "TddSinList.h"

namespace {
// Valid: the doubled digits of 046454286 add up to a multiple of ten with
// the others (0+8+6+8+5+8+2+7+6 = 50), as do those of 123456782 (40).
// 123456789 misses by its check digit (47).
const QString kValidA = QStringLiteral("046454286");
const QString kValidB = QStringLiteral("123456782");
const QString kBadCheck = QStringLiteral("123456789");

QLineEdit *field(QDialog &dlg, int n)
{
    return dlg.findChild<QLineEdit *>(QStringLiteral("edtSin%1").arg(n, 2, 10, QLatin1Char('0')));
}

QList<QByteArray> bytes(const QStringList &texts)
{
    QList<QByteArray> out;
    for (const QString &t : texts)
        out << t.toUtf8();
    return out;
}
} // namespace

class TestDlgTddEnterSin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(TabWndApp::instance()->initialize(), 0); }

    void accept_data()
    {
        // fields: "n=text" pairs for the filled fields.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("all empty") << QStringList() << true << QStringList() << QStringList();
        QTest::newRow("only 7") << QStringList{"7=" + kValidA} << true << QStringList{kValidA} << QStringList();
        QTest::newRow("second of three invalid")
            << QStringList{"1=" + kValidA, "2=" + kBadCheck, "3=not a number"} << false << QStringList{kValidA}
            << QStringList{"The S.I.N (123456789) entered is invalid!"};
        QTest::newRow("leading blank") << QStringList{"4= " + kValidB} << false << QStringList()
                                       << QStringList{"The S.I.N ( 123456782) entered is invalid!"};
        QTest::newRow("inner blanks") << QStringList{"1=046 454 286"} << false << QStringList()
                                      << QStringList{"The S.I.N (046 454 286) entered is invalid!"};
        QTest::newRow("duplicate kept twice") << QStringList{"2=" + kValidB, "5=" + kValidA, "10=" + kValidB} << true
                                              << QStringList{kValidB, kValidA, kValidB} << QStringList();
    }

    void accept()
    {
        QFETCH(QStringList, fields);
        MessageRecorder messages;
        TddSinList sins;
        sins.append("stale");
        DlgTDDEnterSin dlg(&sins);
        QCOMPARE(field(dlg, 1)->text(), QStringLiteral("stale"));
        field(dlg, 1)->clear();
        for (const QString &f : fields) {
            const int eq = f.indexOf('=');
            field(dlg, f.left(eq).toInt())->setText(f.mid(eq + 1));
        }
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QTEST(accepted.count() == 1, "accepted");
        QFETCH(QStringList, list);
        QCOMPARE(sins.values(), bytes(list));
        QTEST(messages.texts(), "messages");
    }

    // A refused OK keeps the dialog open; the corrected fields are collected
    // afresh by the next OK; Cancel leaves the list as the last OK left it.
    void correctAfterRefusal()
    {
        MessageRecorder messages;
        TddSinList sins;
        DlgTDDEnterSin dlg(&sins);
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        field(dlg, 1)->setText(kValidA);
        field(dlg, 2)->setText(kBadCheck);
        field(dlg, 3)->setText(kValidB);
        dlg.accept();
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(sins.values(), bytes({kValidA}));
        field(dlg, 2)->setText(kValidB);
        dlg.accept();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(sins.values(), bytes({kValidA, kValidB, kValidB}));
        QCOMPARE(messages.count(), 1);

        TddSinList other;
        other.append(kValidA.toUtf8());
        DlgTDDEnterSin second(&other);
        field(second, 1)->setText(kBadCheck);
        second.reject();
        QCOMPARE(other.values(), bytes({kValidA}));
    }

    void fieldsInNumberOrder()
    {
        TddSinList sins;
        DlgTDDEnterSin dlg(&sins);
        QWidget *w = field(dlg, 1);
        for (int n = 2; n <= 10; ++n) {
            w = w->nextInFocusChain();
            while (w && !qobject_cast<QLineEdit *>(w) && w != field(dlg, n))
                w = w->nextInFocusChain();
            QCOMPARE(w, static_cast<QWidget *>(field(dlg, n)));
        }
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp::create(argc, argv);
    TestDlgTddEnterSin tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_dlgtddentersin.moc"
