// Provincial tax libraries and the per-person manager holder: loading by
// province code from the program's folder, the failure paths with their
// message, dispatch to the first, the current and every manager, and
// unloading.
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QPointer>
#include <QtTest>

#include "BwUtils.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "MessageBoxRecorder.h"
#include "MessageRecorder.h"
#include "provincial/TaxData_ProvSch11.h"
#include "provincial/TaxData_ProvTax.h"
#include "provincial/TaxData_ProvWizard.h"

namespace {

// Stands in for the T1: the two amounts the managers read and write.
class FakeT1 : public CTaxData_Form
{
public:
    FakeT1() : CTaxData_Form(KIND_FORM, FORM_T1) {}
    CFloatField taxable{this, "L26000"};
    CFloatField provTax{this, CMultiProvsTaxMgr::kT1ProvincialTaxKey};
    CFloatField provCredits{this, CMultiProvsTaxMgr::kT1ProvincialCreditsKey};
};

// A holder whose provinces can be pointed at the test libraries and whose
// load attempts can be made to fail.
class TestHolder : public CMultiProvsTaxMgr
{
public:
    explicit TestHolder(int mode = 0) : CMultiProvsTaxMgr(mode, nullptr) {}
    QHash<int, QString> names;
    int attempts = 0;
    int failFirst = 0;

protected:
    bool libraryBaseName(int province, CString &baseName) const override
    {
        if (!names.contains(province))
            return CMultiProvsTaxMgr::libraryBaseName(province, baseName);
        baseName = names.value(province);
        return true;
    }
    bool loadLibrary(QLibrary &library) override
    {
        if (++attempts <= failFirst)
            return false;
        // The test libraries are not built beside the program.
        const QString name = QFileInfo(library.fileName()).fileName();
        const QString testLib = QStringLiteral(WF_TEST_PROVINCE_DIR "/") + name;
        if (QFileInfo::exists(testLib))
            library.setFileName(testLib);
        return CMultiProvsTaxMgr::loadLibrary(library);
    }
};

bool isMapped(const QString &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(fileName.toUtf8());
}

} // namespace

class TestProvinces : public QObject
{
    Q_OBJECT

private slots:
    void loadsByProvinceCodeAndComputes();
    void everySupportedProvinceHasItsLibrary_data();
    void everySupportedProvinceHasItsLibrary();
    void unsupportedProvinceLoadsNothing_data();
    void unsupportedProvinceLoadsNothing();
    void missingLibraryShowsFilePathAfterOneRetry();
    void secondAttemptGivesWorkingManager();
    void missingExportGivesNoManager();
    void noManagerDefaults();
    void dispatchFirstCurrentAndEach();
    void confirmWarningsStopsAtFirstNo();
    void releaseAnswers();
    void coupledCallsNeedBothHoldersInLoadedMode();
    void reloadUnloadsEveryManager();
    void perFormProvinceModeLoadsTheFormsProvince();
    void tuitionClaimedOnlyAsNeeded();
    void wizardDataAndChecks();
    void provincialFormsRoundTrip();
};

void TestProvinces::loadsByProvinceCodeAndComputes()
{
    // Runs first in a fresh process: nothing provincial is loaded yet.
    const QString file = QStringLiteral("libwfprov_on.so");
    QVERIFY(!isMapped(file));

    MessageRecorder boxes;
    CMultiProvsTaxMgr holder(0, nullptr);
    holder.setCurrentProvince(PROV_ON);
    CProvincialTaxManager *m = holder.getManager(PROV_ON, false);
    QVERIFY(m);
    QCOMPARE(m->getProvince(), int(PROV_ON));
    QVERIFY(isMapped(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file));
    QCOMPARE(holder.getManager(PROV_ON, false), m); // kept, not loaded again
    QList<int> loaded;
    holder.loadedProvinces(loaded);
    QCOMPARE(loaded, QList<int>{PROV_ON});

    QCOMPARE(holder.counterpartFormType(FORM_SCH2), int(FORM_ON428));
    QCOMPARE(holder.counterpartFormType(FORM_ON_S11), int(FORM_SCH11));
    QCOMPARE(holder.counterpartFormType(FORM_T778), 0);

    QScopedPointer<CTaxData_Form> tax(holder.createForm(FORM_ON428, true));
    QScopedPointer<CTaxData_Form> s11(holder.createForm(FORM_ON_S11, true));
    QVERIFY(qobject_cast<TaxData_ProvTax *>(tax.data()));
    QVERIFY(qobject_cast<TaxData_ProvSch11 *>(s11.data()));
    QCOMPARE(tax->getType(), int(FORM_ON428));
    QCOMPARE(tax->getMainTaxProvince(), int(PROV_ON));
    QVERIFY(!holder.createForm(FORM_BC428, true)); // another province's form

    // 60 000 of taxable income: 51 446 at 5.05 % and the rest at 9.15 %,
    // less the basic personal amount at 5.05 %.
    FakeT1 t1;
    t1.taxable = 60000.0;
    t1.provTax = 999.0;
    // Last year's tuition, too little to be used up.
    holder.setAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, 1000.0);
    holder.stage4StepB(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    holder.stage5StepA(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const double expected = 51446 * 0.0505 + (60000 - 51446) * 0.0915 - (12399 + 1000) * 0.0505;
    QVERIFY(qAbs(double(t1.provTax) - expected) < 1e-6);
    // The tax reaches the instalment chart through the T1, not again here.
    double out = -1;
    QVERIFY(holder.getAmount(CProvincialTaxManager::AMT_INSTALMENT_ADDITION1, out));
    QCOMPARE(out, 0.0);
    QVERIFY(holder.getAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, out));
    QCOMPARE(out, 1000.0);
    auto *tuition = static_cast<TaxData_ProvSch11 *>(s11.data());
    QCOMPARE(double(tuition->carryForwardNext), 0.0);
    QVERIFY(holder.allCreditsUsed());

    QList<double> thresholds;
    holder.getIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (QList<double>{51446, 102894, 150000, 220000}));

    // Every object of the library gone, then the library: no crash, and the
    // holder is empty.
    tax.reset();
    s11.reset();
    holder.unloadAll();
    loaded.clear();
    holder.loadedProvinces(loaded);
    QVERIFY(loaded.isEmpty());
    QVERIFY(!holder.getAmount(CProvincialTaxManager::AMT_INSTALMENT_ADDITION1, out));
    QVERIFY(boxes.isEmpty());
}

void TestProvinces::everySupportedProvinceHasItsLibrary_data()
{
    QTest::addColumn<int>("province");
    for (int p = 1; p <= PROV_CODE_LAST_RESIDENT; ++p)
        if (IsProvinceSupported(p))
            QTest::newRow(Global_Provs_Info[p].abbr) << p;
}

void TestProvinces::everySupportedProvinceHasItsLibrary()
{
    QFETCH(int, province);
    MessageRecorder boxes;
    CMultiProvsTaxMgr holder(0, nullptr);
    CProvincialTaxManager *m = holder.getManager(province, false);
    QVERIFY2(m, Global_Provs_Info[province].libBaseName);
    QCOMPARE(m->getProvince(), province);
    // The counterparts it names belong to its province in the form table and
    // are forms it makes.
    for (int federal : {int(FORM_SCH2), int(FORM_SCH11)}) {
        const int code = holder.counterpartFormType(federal);
        QVERIFY(code > 0);
        QCOMPARE(getFormProv(code), province);
        QCOMPARE(holder.counterpartFormType(code), federal);
        QScopedPointer<CTaxData_Form> form(holder.createForm(code, false));
        QVERIFY(form);
        QCOMPARE(form->getType(), code);
    }
    QVERIFY(boxes.isEmpty());
}

void TestProvinces::unsupportedProvinceLoadsNothing_data()
{
    QTest::addColumn<int>("province");
    QTest::newRow("none") << 0;
    QTest::newRow("Quebec") << int(PROV_QC);
    QTest::newRow("non-resident") << int(PROV_NONRESIDENT);
    QTest::newRow("section 216") << int(PROV_SEC216);
    QTest::newRow("negative") << -1;
}

void TestProvinces::unsupportedProvinceLoadsNothing()
{
    QFETCH(int, province);
    MessageRecorder boxes;
    TestHolder holder;
    QVERIFY(!holder.getManager(province, false));
    QCOMPARE(holder.attempts, 0);
    QVERIFY(boxes.isEmpty());
}

void TestProvinces::missingLibraryShowsFilePathAfterOneRetry()
{
    MessageRecorder boxes;
    TestHolder holder;
    holder.names.insert(PROV_NL, QStringLiteral("wfprov_missing"));
    QVERIFY(!holder.getManager(PROV_NL, false));
    QCOMPARE(holder.attempts, 2);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, MessageRecorder::Information);
    QCOMPARE(boxes.last().title, QStringLiteral("file path"));
    QCOMPARE(boxes.last().text, QCoreApplication::applicationDirPath() + QStringLiteral("/libwfprov_missing.so"));
    QList<int> loaded;
    holder.loadedProvinces(loaded);
    QVERIFY(loaded.isEmpty());
}

void TestProvinces::secondAttemptGivesWorkingManager()
{
    MessageRecorder boxes;
    TestHolder holder;
    holder.failFirst = 1;
    CProvincialTaxManager *m = holder.getManager(PROV_NL, false);
    QVERIFY(m);
    QCOMPARE(m->getProvince(), int(PROV_NL));
    QCOMPARE(holder.attempts, 2);
    QVERIFY(boxes.isEmpty());
}

void TestProvinces::missingExportGivesNoManager()
{
    MessageRecorder boxes;
    TestHolder holder;
    holder.names.insert(PROV_NL, QStringLiteral("wfprov_noexport"));
    QVERIFY(!holder.getManager(PROV_NL, false));
    QCOMPARE(holder.attempts, 1);
    QVERIFY(boxes.isEmpty());
    QList<int> loaded;
    holder.loadedProvinces(loaded);
    QVERIFY(loaded.isEmpty());
    QVERIFY(!holder.createForm(FORM_NL428, true));
}

void TestProvinces::noManagerDefaults()
{
    MessageRecorder boxes;
    CMultiProvsTaxMgr holder(0, nullptr);
    holder.setCurrentProvince(PROV_ON);
    QVERIFY(!holder.createForm(FORM_ON428, true));
    QCOMPARE(holder.counterpartFormType(FORM_SCH2), 0);
    QVERIFY(!holder.allCreditsUsed());
    QVERIFY(holder.releaseWizardData());
    QCOMPARE(holder.checkFilingEligibility(), 0);
    QVERIFY(!holder.createWizardData());
    double out = 42.0;
    QVERIFY(!holder.getAmount(CProvincialTaxManager::AMT_INSTALMENT_ADDITION1, out));
    QCOMPARE(out, 42.0);
    QVERIFY(holder.confirmWarnings(nullptr, nullptr));
    // The stage-5 steps still start the T1's provincial amounts from 0.
    FakeT1 t1;
    t1.provTax = 5.0;
    t1.provCredits = 6.0;
    holder.stage5StepA(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    holder.stage5StepD(&t1, nullptr, nullptr, nullptr);
    QCOMPARE(double(t1.provTax), 0.0);
    QCOMPARE(double(t1.provCredits), 0.0);
    QVERIFY(boxes.isEmpty());
}

void TestProvinces::dispatchFirstCurrentAndEach()
{
    TestHolder holder;
    holder.names.insert(5, QStringLiteral("wfprov_test5"));
    holder.names.insert(9, QStringLiteral("wfprov_test9"));
    // Loaded out of order: slot order still puts 5 first.
    QVERIFY(holder.getManager(9, false));
    QVERIFY(holder.getManager(5, false));

    QScopedPointer<CTaxData_Form> form(holder.createForm(FORM_ON428, true));
    QVERIFY(form);
    QCOMPARE(form->getMainTaxProvince(), 5);
    QCOMPARE(holder.counterpartFormType(3), 305);
    QList<double> thresholds;
    holder.getIncomeThresholds(thresholds);
    QCOMPARE(thresholds, QList<double>{5});
    QVERIFY(!holder.allCreditsUsed()); // the first manager's answer

    ProvMessageList messages;
    holder.validate(messages, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (ProvMessageList{CString("validate 5"), CString("validate 9")}));

    // getAmount and setAmount go to the manager of the current province only.
    double out = -1;
    holder.setCurrentProvince(9);
    QVERIFY(holder.getAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, out));
    QCOMPARE(out, 9.0);
    holder.setCurrentProvince(PROV_ON + 1);
    out = -1;
    QVERIFY(!holder.getAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, out));
    QCOMPARE(out, -1.0);

    // The first non-zero filing code wins.
    holder.setCurrentProvince(9);
    holder.setAmount(2, 77);
    QCOMPARE(holder.checkFilingEligibility(), 77);
    holder.setCurrentProvince(5);
    holder.setAmount(2, 55);
    QCOMPARE(holder.checkFilingEligibility(), 55);
}

void TestProvinces::confirmWarningsStopsAtFirstNo()
{
    TestHolder holder;
    holder.names.insert(5, QStringLiteral("wfprov_test5"));
    holder.names.insert(9, QStringLiteral("wfprov_test9"));
    QVERIFY(holder.getManager(5, false));
    QVERIFY(holder.getManager(9, false));

    {
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(QMessageBox::Yes);
        QVERIFY(holder.confirmWarnings(nullptr, nullptr));
        QCOMPARE(boxes.texts(), (QStringList{"warning A", "warning B", "warning C"}));
        for (const auto &e : boxes.entries()) {
            QCOMPARE(e.kind, MessageRecorder::Question);
            QCOMPARE(e.title, QStringLiteral("Wrenfold Warning Message"));
        }
    }
    {
        MessageBoxRecorder boxes;
        boxes.queueAnswer(QMessageBox::Yes);
        boxes.queueAnswer(QMessageBox::No);
        boxes.setDefaultAnswer(QMessageBox::Yes);
        QVERIFY(!holder.confirmWarnings(nullptr, nullptr));
        QCOMPARE(boxes.texts(), (QStringList{"warning A", "warning B"}));
    }
}

void TestProvinces::releaseAnswers()
{
    TestHolder holder;
    holder.names.insert(5, QStringLiteral("wfprov_test5"));
    holder.names.insert(9, QStringLiteral("wfprov_test9"));
    QVERIFY(holder.getManager(5, false));
    QVERIFY(holder.getManager(9, false));

    // releaseForm: each manager in turn until one takes the object.
    QPointer<CTaxData_Form> mine = holder.createForm(FORM_ON428, true);
    mine->setObjectName(QStringLiteral("release:9"));
    QVERIFY(holder.releaseForm(mine, true));
    QVERIFY(mine.isNull());
    QScopedPointer<CTaxData_Form> other(holder.createForm(FORM_ON428, true));
    QVERIFY(!holder.releaseForm(other.data(), true));

    // releaseWizardData: true only when every manager says so.
    QVERIFY(holder.releaseWizardData());
    holder.setCurrentProvince(9);
    holder.setAmount(1, 0);
    QVERIFY(!holder.releaseWizardData());

    QScopedPointer<CTaxData_Form> wizard(holder.createWizardData());
    QVERIFY(qobject_cast<TaxData_ProvWizard *>(wizard.data()));
    QCOMPARE(int(static_cast<TaxData_ProvWizard *>(wizard.data())->province), 5);
}

void TestProvinces::coupledCallsNeedBothHoldersInLoadedMode()
{
    TestHolder self, spouse, empty, perForm(1);
    self.names.insert(5, QStringLiteral("wfprov_test5"));
    spouse.names.insert(9, QStringLiteral("wfprov_test9"));
    perForm.names.insert(5, QStringLiteral("wfprov_test5"));
    QVERIFY(self.getManager(5, false));
    QVERIFY(spouse.getManager(9, false));
    QVERIFY(perForm.getManager(5, false));

    ProvMessageList messages;
    self.validateCouple(messages, &empty);
    empty.validateCouple(messages, &self);
    perForm.validateCouple(messages, &spouse);
    QVERIFY(messages.isEmpty());
    self.validateCouple(messages, &spouse);
    QCOMPARE(messages, ProvMessageList{CString("couple 5 9")});

    double partner = 0;
    self.setCurrentProvince(5);
    self.exchangeCoupled1(&empty);
    perForm.exchangeCoupled1(&spouse);
    QVERIFY(self.getAmount(200, partner));
    QCOMPARE(partner, 0.0);
    self.exchangeCoupled1(&spouse);
    QVERIFY(self.getAmount(200, partner));
    QCOMPARE(partner, 9.0);
}

void TestProvinces::reloadUnloadsEveryManager()
{
    TestHolder holder;
    holder.names.insert(5, QStringLiteral("wfprov_test5"));
    holder.names.insert(9, QStringLiteral("wfprov_test9"));
    QVERIFY(holder.getManager(5, false));
    QVERIFY(holder.getManager(9, false));
    holder.attempts = 0;
    QVERIFY(holder.getManager(9, true));
    QCOMPARE(holder.attempts, 1); // loaded afresh
    QList<int> loaded;
    holder.loadedProvinces(loaded);
    QCOMPARE(loaded, QList<int>{9});
}

void TestProvinces::perFormProvinceModeLoadsTheFormsProvince()
{
    MessageRecorder boxes;
    CMultiProvsTaxMgr holder(1, nullptr);
    QScopedPointer<CTaxData_Form> on(holder.createForm(FORM_ON428, true));
    QScopedPointer<CTaxData_Form> bc(holder.createForm(FORM_BC_S11, true));
    QVERIFY(on && bc);
    QCOMPARE(on->getMainTaxProvince(), int(PROV_ON));
    QCOMPARE(bc->getMainTaxProvince(), int(PROV_BC));
    QVERIFY(!holder.createForm(FORM_T1, true)); // a federal code has no province
    QList<int> loaded;
    holder.loadedProvinces(loaded);
    QCOMPARE(loaded, (QList<int>{PROV_BC, PROV_ON}));
    QVERIFY(boxes.isEmpty());
}

void TestProvinces::tuitionClaimedOnlyAsNeeded()
{
    CMultiProvsTaxMgr holder(0, nullptr);
    holder.setCurrentProvince(PROV_ON);
    QVERIFY(holder.getManager(PROV_ON, false));
    QScopedPointer<CTaxData_Form> tax(holder.createForm(FORM_ON428, true));
    QScopedPointer<CTaxData_Form> s11(holder.createForm(FORM_ON_S11, true));
    auto *tuition = static_cast<TaxData_ProvSch11 *>(s11.data());
    tuition->carryForwardPrior = 60000.0;
    tuition->currentTuition = 40000.0;

    FakeT1 t1;
    t1.taxable = 60000.0;
    holder.stage4StepB(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const double taxOnIncome = 51446 * 0.0505 + (60000 - 51446) * 0.0915;
    const double needed = taxOnIncome / 0.0505 - 12399;
    QVERIFY(qAbs(double(tuition->claimed) - needed) < 1e-6);
    QVERIFY(qAbs(double(tuition->carryForwardNext) - (100000 - needed)) < 1e-6);
    double out = -1;
    QVERIFY(holder.getAmount(CProvincialTaxManager::AMT_INSTALMENT_ADDITION1, out));
    QVERIFY(qAbs(out) < 1e-6);
    QVERIFY(holder.allCreditsUsed());

    // Calculating twice gives the same result.
    const double first = tuition->claimed;
    holder.stage4StepB(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(double(tuition->claimed), first);

    // Income below the basic amount leaves credits unused.
    t1.taxable = 10000.0;
    holder.stage4StepB(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(double(tuition->claimed), 0.0);
    QVERIFY(!holder.allCreditsUsed());
}

void TestProvinces::wizardDataAndChecks()
{
    CMultiProvsTaxMgr holder(0, nullptr);
    holder.setCurrentProvince(PROV_SK);
    QVERIFY(holder.getManager(PROV_SK, false));
    QScopedPointer<CTaxData_Form> s11(holder.createForm(FORM_SK_S11, true));
    QScopedPointer<CTaxData_Form> tax(holder.createForm(FORM_SK428, true));

    QPointer<CTaxData_Form> wizard = holder.createWizardData();
    QVERIFY(wizard);
    QCOMPARE(wizard->getKind(), int(CTaxData_Form::KIND_WIZARD));
    QCOMPARE(wizard->getType(), int(WIZARD_PROVINCIAL));
    static_cast<TaxData_ProvWizard *>(wizard.data())->priorTuition = 750.0;
    holder.applyWizardData();
    double out = 0;
    QVERIFY(holder.getAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, out));
    QCOMPARE(out, 750.0);
    holder.setAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, 900.0);
    QVERIFY(holder.getAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, out));
    QCOMPARE(out, 900.0);

    // The manager deletes the wizard data it made when asked to release it.
    QVERIFY(holder.releaseWizardData());
    QVERIFY(wizard.isNull());

    ProvMessageList messages;
    holder.validate(messages, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.isEmpty());
    static_cast<TaxData_ProvSch11 *>(s11.data())->currentTuition = -5.0;
    holder.validate(messages, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QLatin1String("cannot be negative")));
}

void TestProvinces::provincialFormsRoundTrip()
{
    // A provincial form is written and read like any other form object.
    TaxData_ProvSch11 a(FORM_ON_S11), b(FORM_ON_S11);
    a.carryForwardPrior = 1234.5;
    a.currentTuition = 800.0;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        a.writeRecord(out);
    }
    QDataStream in(bytes);
    QCOMPARE(b.readRecord(in), int(CTaxData_Form::SER_OK));
    QVERIFY(in.atEnd());
    QVERIFY(!b.differsFrom(a));
    QCOMPARE(double(b.carryForwardPrior), 1234.5);
}

QTEST_MAIN(TestProvinces)
#include "tst_provinces.moc"
