// The Auto-Fill wizard pages: the option page's first state, its binding and
// its refusal, and the report page's text.
#include <QtTest>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>

#include "AFR_Data.h"
#include "AFR_Message.h"
#include "AFR_Option.h"
#include "DataAFR.h"
#include "StyledCheckBox.h"

namespace {

// Finds a button by the field name followed by its number, where the number is the value the field
// takes when that button is chosen. A missing button aborts the run through qFatal, so callers may
// use the result without a null check.
QAbstractButton *radio(QWidget *page, int i)
{
    auto *b = page->findChild<QAbstractButton *>(QStringLiteral("fld_iFillOption_%1").arg(i));
    if (!b)
        qFatal("no button %d", i);
    return b;
}

} // namespace

class TestAfrPages : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the set held, the page opens on "Select all tax data
    // elements" with the 23 boxes unchecked, and finishing there is accepted.
    void optionPageOpensOnAll()
    {
        // The constructor alone moves the field from -1 to 0. The widgets are looked at only after
        // ensureBound(), which connects them to the fields.
        DataAFR d;
        QCOMPARE(d.fld_iFillOption.get(), -1);
        AFR_Option page(&d);
        QCOMPARE(d.fld_iFillOption.get(), 0);
        QCOMPARE(page.objectName(), QStringLiteral("AFR_Option"));
        page.ensureBound();
        QVERIFY(radio(&page, 0)->isChecked());
        QVERIFY(!radio(&page, 1)->isChecked());
        QCOMPARE(radio(&page, 0)->text(), QStringLiteral("Select all tax data elements"));
        const auto boxes = page.findChildren<StyledCheckBox *>();
        QCOMPARE(boxes.size(), 23);
        // byName is keyed by name, so 23 entries besides 23 widgets mean that no two boxes share a
        // name and none was left out.
        QCOMPARE(page.checkBoxes().byName.size(), 23);
        for (const StyledCheckBox *b : boxes) {
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
            // A box is tied to its field by name alone, so renaming either side without the other
            // would break the binding.
            QVERIFY2(d.fieldByName(b->objectName()), qPrintable(b->objectName()));
        }
        QVERIFY(page.validatePage());
        QCOMPARE(d.fld_iFillOption.get(), 0);
    }

    // Finishing commits the radio group and every box in one step.
    void finishingCommitsTheChoice()
    {
        DataAFR d;
        AFR_Option page(&d);
        page.ensureBound();
        radio(&page, 1)->click();
        page.findChild<StyledCheckBox *>(QStringLiteral("fld_bT5008"))->setChecked(true);
        page.findChild<StyledCheckBox *>(QStringLiteral("fld_bHBPLLP"))->setChecked(true);
        // Up to here the clicks live only in the widgets; validatePage() is what copies them into
        // the data.
        QVERIFY(page.validatePage());
        QCOMPARE(d.fld_iFillOption.get(), 1);
        // 19 is the slip code that the T5008 box governs, and 1 belongs to the T4 box, which was
        // left unchecked.
        QVERIFY(d.isSlipTypeSelected(19));
        QVERIFY(!d.isSlipTypeSelected(1));
        QVERIFY(d.isHBPLLPSelected());
        QVERIFY(!d.isTuitionSelected());
        // Back to "all": the boxes keep their states, and it is accepted.
        radio(&page, 0)->click();
        QVERIFY(page.validatePage());
        QCOMPARE(d.fld_iFillOption.get(), 0);
        // Reads the field itself, because under option 0 the selection tests answer true whatever
        // the boxes hold.
        QCOMPARE(d.fld_bT5008.get(), 1);
    }

    // No button chosen (-1) is refused, as is any value but 0 and 1.
    void refusesNoChoice_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("no choice") << -1;
        QTest::newRow("no such button") << 2;
    }
    void refusesNoChoice()
    {
        QFETCH(int, option);
        DataAFR d;
        AFR_Option page(&d);
        page.ensureBound();
        // The value is set after binding and then pushed to the page by GetDataFromDoc(). No
        // button matches -1 or 2, so the group ends up with nothing chosen.
        d.fld_iFillOption = option;
        page.GetDataFromDoc();
        QVERIFY(!radio(&page, 0)->isChecked());
        QVERIFY(!radio(&page, 1)->isChecked());
        QVERIFY(!page.validatePage());
        // A refusal still writes the group's state back: in the second case the 2 put in above
        // becomes -1, since no button is checked.
        QCOMPARE(d.fld_iFillOption.get(), -1);
    }

    void dataPageShowsTheReport()
    {
        // The report is handed over as HTML but shown in a plain text widget, so the page has to
        // convert it. A tag left in the text would mean that the source was shown as it came.
        AFR_Data page(QStringLiteral("<h3>T4</h3><p>Box 14 - Employment income: 52000.00</p>"));
        QCOMPARE(page.objectName(), QStringLiteral("AFR_Data"));
        const QString shown = page.findChild<QPlainTextEdit *>(QStringLiteral("txtTaxData"))->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("Box 14 - Employment income: 52000.00")), qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("<p>")));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("TopupInfo"))->text(),
                 QStringLiteral("To auto-fill tax return with this data, open a return file which has the "
                                "identical S.I.N. first."));
        QVERIFY(page.validatePage());
    }

    void messagePageAcceptsWithoutBinding()
    {
        DataAFR d;
        AFR_Message page(&d);
        QCOMPARE(page.objectName(), QStringLiteral("AFR_Message"));
        page.ensureBound();
        QVERIFY(page.validatePage());
        // Unlike the option page, this one leaves the fill option alone, so creating it does not
        // count as a choice.
        QCOMPARE(d.fld_iFillOption.get(), -1);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label6"))->text(),
                 QStringLiteral("Auto-Filled tax slips will be marked as 'Auto-Fill' in its names."));
    }
};

// These tests create real widgets, so they need the full application object that this macro sets
// up.
QTEST_MAIN(TestAfrPages)
#include "tst_afrpages.moc"
