// Splitting a coupled return: the dialog's two choices and Cancel, the
// refusal of a resident spouse as taxpayer, and the view's split command,
// which releases the person taken out only after the pages showing its forms.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include "DlgDeCoupleReturn.h"
#include "PersonTestAccess.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ReturnViewFixture.h"
#include "ScriptedChoosers.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include "ui_DlgDeCoupleReturn.h"
#include "ui_Form_Return.h"

namespace {
void pressOk(DlgDeCoupleReturn *dlg)
{
    dlg->ui()->buttonBox->button(QDialogButtonBox::Ok)->click();
}

bool allFormsSingle(IndividualTaxData *p)
{
    if (PersonTestAccess::isCoupledReturn(*p))
        return false;
    for (ReturnEntry *e : p->forms())
        if (e->object && e->object->isCoupledReturn())
            return false;
    return true;
}
} // namespace

class TestDlgDeCoupleReturn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MainWindow::instance(); }

    void choices_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("current");
        // Keep the spouse while the taxpayer is shown and the other way round:
        // the taxpayer is current afterwards either way.
        QTest::newRow("keep spouse") << 1 << int(FamilyTaxData::kSelf);
        QTest::newRow("keep taxpayer") << 0 << int(FamilyTaxData::kSpouse);
    }
    void choices()
    {
        QFETCH(int, choice);
        QFETCH(int, current);
        fixture::Ids ids;
        QScopedPointer<FamilyTaxData> family(fixture::makeFamily(true, &ids));
        family->dependantInfo().AllocData(2);
        family->dependantInfo()[0].setFirstName("Cara");
        family->setCurrentPerson(current);
        IndividualTaxData *oldSelf = family->self();
        IndividualTaxData *oldSpouse = family->spouse();
        const int spouseForms = oldSpouse->forms().size();
        const DependantInfoStruct deps = family->dependantInfo();

        DlgDeCoupleReturn dlg(family.data(), nullptr);
        QCOMPARE(dlg.ui()->comboBox->count(), 2);
        QCOMPARE(dlg.ui()->comboBox->itemText(0), QString("Ann Able"));
        QCOMPARE(dlg.ui()->comboBox->itemText(1), QString("Bob Able"));
        QCOMPARE(dlg.ui()->comboBox->currentIndex(), 0);
        dlg.ui()->comboBox->setCurrentIndex(choice);
        pressOk(&dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        IndividualTaxData *dropped = dlg.takeDroppedPerson();
        QScopedPointer<IndividualTaxData> owner(dropped);
        QVERIFY(!family->isCoupled());
        QCOMPARE(family->currentPersonIndex(), int(FamilyTaxData::kSelf));
        QVERIFY(family->spouse()->forms().isEmpty());
        QVERIFY(allFormsSingle(family->self()));
        QVERIFY(family->dependantInfo() == deps);
        if (choice == 1) {
            QCOMPARE(family->self(), oldSpouse);
            QCOMPARE(dropped, oldSelf);
            QCOMPARE(family->self()->forms().size(), spouseForms);
            CString name;
            family->self()->getStringValue(VALUE_FULL_NAME, name);
            QCOMPARE(QString(name), QString("Bob Able"));
        } else {
            QCOMPARE(family->self(), oldSelf);
            QCOMPARE(dropped, oldSpouse);
            // Schedule 3 kept, with its entry id.
            QVERIFY(family->self()->findFormEntry(FORM_SCH3, ids.selfSch3, false));
        }
    }

    void cancelLeavesTheFamilyAsItWas()
    {
        QScopedPointer<FamilyTaxData> family(fixture::makeFamily(true));
        FamilyTaxData copy(0);
        copy.assign(*family);
        {
            DlgDeCoupleReturn dlg(family.data(), nullptr);
            dlg.ui()->comboBox->setCurrentIndex(1);
            dlg.ui()->buttonBox->button(QDialogButtonBox::Cancel)->click();
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QVERIFY(!dlg.takeDroppedPerson());
        }
        QVERIFY(family->equals(copy));
        QVERIFY(family->isCoupled());
        copy.clear();
    }

    void residentSpouseCannotBecomeTaxpayer()
    {
        // Province 9 is a resident code: as the taxpayer's the next save would
        // write a file this program refuses to read.
        MessageRecorder rec;
        QScopedPointer<FamilyTaxData> family(fixture::makeFamily(true));
        family->spouse()->setProvinceCode(9);
        FamilyTaxData copy(0);
        copy.assign(*family);
        DlgDeCoupleReturn dlg(family.data(), nullptr);
        dlg.ui()->comboBox->setCurrentIndex(1);
        pressOk(&dlg);
        QCOMPARE(rec.texts(), QStringList{"The taxpayer's return must keep a non-resident province. "
                                          "Please choose another province."});
        QVERIFY(dlg.result() != QDialog::Accepted);
        QVERIFY(family->equals(copy));
        // Keeping the taxpayer is still allowed.
        dlg.ui()->comboBox->setCurrentIndex(0);
        pressOk(&dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        copy.clear();
    }

    void viewSplitReleasesTheDroppedPersonAfterItsPages()
    {
        MessageRecorder rec;
        FamilyTaxData *family = fixture::makeFamily(true);
        const QFileInfo file(QDir::temp().filePath("Able_Ann.r24"));
        QScopedPointer<Form_Return> view(new Form_Return(&file, family, MainWindow::instance(), nullptr, 1, 12));
        QVERIFY(view->hasFileName());
        QPointer<CTaxData_Form> droppedT1 = family->self()->getForm(FORM_T1, 0, false);
        QVERIFY(droppedT1);
        QCOMPARE(view->currentFormObject(), droppedT1.data());

        ScriptedChoosers choosers([](QDialog *d) {
            auto *dlg = qobject_cast<DlgDeCoupleReturn *>(d);
            if (!dlg)
                return int(QDialog::Rejected);
            [&] { QCOMPARE(dlg->windowTitle(), QString("De-Couple Tax Return")); }();
            dlg->ui()->comboBox->setCurrentIndex(1);
            pressOk(dlg);
            return dlg->result();
        });
        view->decoupleReturn();

        // The pages that showed the old taxpayer's T1 are only scheduled for
        // deletion, so its forms must still be there.
        QVERIFY(droppedT1);
        QVERIFY(!family->isCoupled());
        QVERIFY(!view->hasFileName());
        QCOMPARE(view->ui()->comboBox->count(), 1);
        QCOMPARE(view->ui()->comboBox->itemText(0), QString("Bob Able"));
        QVERIFY(view->currentFormObject());
        QCOMPARE(view->currentFormObject(), family->self()->getForm(FORM_T1, 0, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!droppedT1);
        QVERIFY(rec.isEmpty());
    }

    void singleReturnIsNotSplit()
    {
        FamilyTaxData *family = fixture::makeFamily(false);
        QScopedPointer<Form_Return> view(new Form_Return(nullptr, family, MainWindow::instance(), nullptr, 1, 12));
        int runs = 0;
        ScriptedChoosers choosers([&](QDialog *) {
            ++runs;
            return int(QDialog::Rejected);
        });
        view->decoupleReturn();
        QCOMPARE(runs, 0);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestDlgDeCoupleReturn tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    delete MainWindow::instance();
    Q_UNUSED(app)
    return rc;
}
#include "tst_dlgdecouplereturn.moc"
