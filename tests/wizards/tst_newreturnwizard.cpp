// The new-return wizard run as the new-return command runs it, scripted
// through the dialog runner: page flow, what reaches the answers and the
// family built from them.
#include <QtTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QWizard>
#include <functional>

#include "CT1ComboBox.h"
#include "DataNewReturnBasic.h"
#include "FamilyTaxData.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnWizard.h"
#include "ScriptedChoosers.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxData_T1New.h"
#include "TaxEnums.h"
#include "WizardBase.h"

namespace {

template <class W> W *child(QWidget *w, const QString &name)
{
    W *c = w->findChild<W *>(name);
    if (!c)
        qFatal("no widget %s", qPrintable(name));
    return c;
}

// Types the taxpayer's page as a user would, except that no
// editingFinished() fires: Next alone must take the text.
void fillTaxpayer(QWizard *wz, const QString &last, int province, int maritalButton)
{
    QWizardPage *p = wz->page(0);
    child<StringLineEdit>(p, "fld_FirstName")->setText(QStringLiteral("Ann"));
    child<StringLineEdit>(p, "fld_LastName")->setText(last);
    child<CT1ComboBox>(p, "fld_TaxPronv")->SetCurSelData(province);
    if (maritalButton >= 0)
        child<QAbstractButton>(p, QStringLiteral("fld_MaritalStatus_%1").arg(maritalButton))->click();
}

// Runs the wizard with script; the script ends it (accept or reject).
bool runScripted(DataNewReturnBasic &data, const std::function<void(QWizard *)> &script)
{
    ScriptedChoosers choosers([&](QDialog *d) {
        auto *wz = qobject_cast<QWizard *>(d);
        wz->show();
        script(wz);
        return wz->result();
    });
    return runNewReturnWizard(nullptr, data);
}

} // namespace

class TestNewReturnWizard : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTaxpayerPageWithDefaults()
    {
        DataNewReturnBasic data;
        QString title, dobText;
        QList<int> codes;
        int startId = -1;
        const bool finished = runScripted(data, [&](QWizard *wz) {
            title = wz->windowTitle();
            startId = wz->currentId();
            dobText = child<StyledDateEdit>(wz->page(0), "fld_dob")->text();
            auto *prov = child<CT1ComboBox>(wz->page(0), "fld_TaxPronv");
            for (int i = 0; i < prov->count(); ++i)
                codes << prov->itemData(i).toInt();
            wz->reject();
        });
        QVERIFY(!finished);
        QCOMPARE(title, QStringLiteral("Create a new tax return"));
        QCOMPARE(startId, 0);
        QCOMPARE(dobText, QStringLiteral("1980/01/01"));
        // The non-resident choices only, led by "none".
        QCOMPARE(codes, (QList<int>{0, PROV_NONRESIDENT, PROV_SEC216, PROV_SEC217}));
    }

    void nextNeedsLastNameAndProvince_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("pageAfterNext");
        QTest::newRow("blank last name") << "   " << int(PROV_NONRESIDENT) << 0;
        QTest::newRow("empty last name") << "" << int(PROV_NONRESIDENT) << 0;
        QTest::newRow("no province") << "Lee" << int(PROV_NONE) << 0;
        // The spouse page (1) is passed over whatever the status.
        QTest::newRow("name and province") << "Lee" << int(PROV_NONRESIDENT) << 2;
        QTest::newRow("section 216") << " Lee" << int(PROV_SEC216) << 2;
    }

    void nextNeedsLastNameAndProvince()
    {
        QFETCH(QString, last);
        QFETCH(int, province);
        QFETCH(int, pageAfterNext);
        DataNewReturnBasic data;
        int after = -1;
        runScripted(data, [&](QWizard *wz) {
            fillTaxpayer(wz, last, province, 0);
            wz->next();
            after = wz->currentId();
            wz->reject();
        });
        QCOMPARE(after, pageAfterNext);
        // A refused Next keeps what was entered.
        QCOMPARE(QString(data.fld_LastName.get()), last);
        QCOMPARE(data.fld_TaxPronv.get(), province);
    }

    void boxesKeepTheirStateAcrossBack()
    {
        DataNewReturnBasic data;
        bool keptChecked = false;
        int backTo = -1;
        runScripted(data, [&](QWizard *wz) {
            fillTaxpayer(wz, QStringLiteral("Lee"), PROV_NONRESIDENT, -1);
            wz->next();
            child<StyledCheckBox>(wz->page(2), "fld_bSch9")->setChecked(true);
            wz->back();
            backTo = wz->currentId();
            wz->next();
            keptChecked = child<StyledCheckBox>(wz->page(2), "fld_bSch9")->isChecked();
            wz->reject();
        });
        QCOMPARE(backTo, 0);
        QVERIFY(keptChecked);
        QCOMPARE(data.fld_bSch9.get(), 1);
    }

    // Finish hands the answers, the never-shown spouse page's initial values
    // included, to the family built from them.
    void finishReachesTheFamily_data()
    {
        QTest::addColumn<int>("button");       // marital button clicked, -1 none
        QTest::addColumn<bool>("sch3AndT1DD"); // both boxes checked
        QTest::addColumn<bool>("spouse");      // Schedule 2 and the spouse on the T1
        QTest::newRow("married, Sch3 and T1DD") << 0 << true << true;
        QTest::newRow("common-law") << 1 << false << true;
        QTest::newRow("single") << 5 << false << false;
        QTest::newRow("no status") << -1 << false << false;
    }

    void finishReachesTheFamily()
    {
        QFETCH(int, button);
        QFETCH(bool, sch3AndT1DD);
        QFETCH(bool, spouse);
        DataNewReturnBasic data;
        const bool finished = runScripted(data, [&](QWizard *wz) {
            fillTaxpayer(wz, QStringLiteral("Lee"), PROV_NONRESIDENT, button);
            wz->next();
            child<StyledCheckBox>(wz->page(2), "fld_bSch3")->setChecked(sch3AndT1DD);
            child<StyledCheckBox>(wz->page(2), "fld_bT1DD")->setChecked(sch3AndT1DD);
            wz->accept();
        });
        QVERIFY(finished);

        // The stored status is the button's index; none chosen stays -1.
        QCOMPARE(data.fld_MaritalStatus.get(), button);
        QCOMPARE(data.hasSpouse(), spouse);
        QCOMPARE(QString(data.fld_FirstName.get()), QStringLiteral("Ann"));
        QCOMPARE(data.fld_dob.get(), QDate(1980, 1, 1));
        // The spouse page was never shown: its fields are as initialised.
        QVERIFY(data.fld_FirstNameSpouse.IsEmpty());
        QVERIFY(data.fld_LastNameSpouse.IsEmpty());
        QVERIFY(data.fld_sinSpouse.IsEmpty());
        QCOMPARE(data.fld_dobSpouse.get(), QDate(1980, 1, 1));
        QCOMPARE(data.fld_Coupled.get(), 0);
        QCOMPARE(data.fld_TaxPronvSpouse.get(), 0);

        FamilyTaxData family(1);
        family.createFromNewReturnWizard(data);
        IndividualTaxData *self = family.self();
        QCOMPARE(self->getForm(FORM_SCH3) != nullptr, sch3AndT1DD);
        QCOMPARE(self->getForm(FORM_T1DD) != nullptr, sch3AndT1DD);
        QCOMPARE(self->getForm(FORM_SCH2) != nullptr, spouse);
        TaxData_T1New *t1 = self->t1Form();
        QVERIFY(t1);
        QCOMPARE(QString(t1->familyName.get()), QStringLiteral("Lee"));
        QCOMPARE(t1->maritalStatus.get(), button);
        QCOMPARE(t1->spouseBirthDate.get(), spouse ? QDate(1980, 1, 1) : QDate());
        QVERIFY(t1->spouseGivenName.get().isEmpty());
    }

    // The spouse page where a flow does lead to it: it starts in the
    // taxpayer's province each time it is entered, offers the full list and
    // needs both names and a province.
    void spousePageWhenShown()
    {
        DataNewReturnBasic data;
        data.fld_TaxPronv = PROV_NONRESIDENT;
        WizardBase wz(nullptr, QStringLiteral("Spouse"));
        auto *page = new NewReturnBasic_Spouse(&data, &wz);
        wz.addPage(page);
        wz.addPage(new QWizardPage(&wz));
        wz.restart();

        auto *prov = child<CT1ComboBox>(page, "fld_TaxPronvSpouse");
        QCOMPARE(prov->count(), 1 + PROV_CODE_LAST); // "none" and every code
        QCOMPARE(prov->currentData().toInt(), int(PROV_NONRESIDENT));
        QCOMPARE(data.fld_TaxPronvSpouse.get(), int(PROV_NONRESIDENT));

        child<StringLineEdit>(page, "fld_FirstNameSpouse")->setText(QStringLiteral("Bob"));
        child<StringLineEdit>(page, "fld_LastNameSpouse")->setText(QStringLiteral("  "));
        wz.next();
        QCOMPARE(wz.currentId(), 0); // blank last name refused
        child<StringLineEdit>(page, "fld_LastNameSpouse")->setText(QStringLiteral("Marsh"));
        prov->SetCurSelData(PROV_ON);
        wz.next();
        QCOMPARE(wz.currentId(), 1);
        QCOMPARE(data.fld_TaxPronvSpouse.get(), int(PROV_ON));

        wz.back();
        wz.restart(); // entering the page again resets the province
        QCOMPARE(prov->currentData().toInt(), int(PROV_NONRESIDENT));
        prov->SetCurSelData(PROV_NONE);
        wz.next();
        QCOMPARE(wz.currentId(), 0); // no province refused
    }
};

QTEST_MAIN(TestNewReturnWizard)
#include "tst_newreturnwizard.moc"
