// The prior-year import options dialog, scripted through the dialog runner.
#include <QtTest>
#include <QAbstractButton>
#include <functional>

#include "DlgImportOption_Info.h"
#include "PriorYearImportOptions.h"
#include "ScriptedChoosers.h"

namespace {

QAbstractButton *button(QDialog *d, const char *name)
{
    auto *b = d->findChild<QAbstractButton *>(QLatin1String(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

// The five flags in record order, for comparing.
QList<int> flags(const PriorYearImportOptions &o)
{
    return {o.KeepNotes, o.bIncludeSFD, o.KeepForms, o.iCopyData, o.bMakeCoupled};
}

bool runScripted(PriorYearImportOptions &options, const std::function<void(QDialog *)> &script)
{
    ScriptedChoosers choosers([&](QDialog *d) {
        d->show();
        script(d);
        return d->result();
    });
    return runImportOptions(nullptr, options);
}

} // namespace

class TestImportOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaultsShownAndImportedUnchanged()
    {
        PriorYearImportOptions o;
        QList<bool> shown;
        QString title;
        const bool imported = runScripted(o, [&](QDialog *d) {
            title = d->windowTitle();
            for (const char *n : {"fld_KeepNotes", "fld_bIncludeSFD", "fld_KeepForms", "fld_iCopyData_0",
                                  "fld_iCopyData_1", "fld_bMakeCoupled"})
                shown << button(d, n)->isChecked();
            button(d, "btnImport")->click();
        });
        QVERIFY(imported);
        QCOMPARE(title, QStringLiteral("DlgImportOption_Info"));
        // Keep notes on, "Without any data" chosen, the rest off.
        QCOMPARE(shown, (QList<bool>{true, false, false, true, false, false}));
        QCOMPARE(flags(o), (QList<int>{1, 0, 0, 0, 0}));
    }

    // What the user clicks before "Import Return" and the record it gives,
    // from the defaults 1,0,0,0,0.
    void importWritesTheChoice_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("copy all of old data") << QStringList{"fld_iCopyData_1"} << QList<int>{1, 0, 0, 1, 0};
        QTest::newRow("copy data, then without")
            << QStringList{"fld_iCopyData_1", "fld_iCopyData_0"} << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("every box toggled")
            << QStringList{"fld_KeepNotes", "fld_bIncludeSFD", "fld_KeepForms", "fld_bMakeCoupled"}
            << QList<int>{0, 1, 1, 0, 1};
    }

    void importWritesTheChoice()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, expected);
        PriorYearImportOptions o;
        QVERIFY(runScripted(o, [&](QDialog *d) {
            for (const QString &c : clicks)
                button(d, qPrintable(c))->click();
            button(d, "btnImport")->click();
        }));
        QCOMPARE(flags(o), expected);
    }

    void recordIsShown()
    {
        PriorYearImportOptions o;
        o.KeepNotes = 0;
        o.KeepForms = 1;
        o.iCopyData = 1;
        o.bMakeCoupled = 1;
        QList<bool> shown;
        QVERIFY(runScripted(o, [&](QDialog *d) {
            for (const char *n : {"fld_KeepNotes", "fld_bIncludeSFD", "fld_KeepForms", "fld_iCopyData_0",
                                  "fld_iCopyData_1", "fld_bMakeCoupled"})
                shown << button(d, n)->isChecked();
            button(d, "btnImport")->click();
        }));
        QCOMPARE(shown, (QList<bool>{false, false, true, false, true, true}));
        QCOMPARE(flags(o), (QList<int>{0, 0, 1, 1, 1}));
    }

    void cancelLeavesTheRecord_data()
    {
        QTest::addColumn<bool>("byButton"); // else Escape / close box
        QTest::newRow("Cancel") << true;
        QTest::newRow("Escape") << false;
    }

    void cancelLeavesTheRecord()
    {
        QFETCH(bool, byButton);
        PriorYearImportOptions o;
        const bool imported = runScripted(o, [&](QDialog *d) {
            button(d, "fld_iCopyData_1")->click();
            button(d, "fld_KeepNotes")->click();
            if (byButton)
                button(d, "btnCancel")->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!imported);
        QCOMPARE(flags(o), (QList<int>{1, 0, 0, 0, 0}));
    }
};

QTEST_MAIN(TestImportOptions)
#include "tst_importoptions.moc"
