// The frame of a person's validation: which groups are made, kept and in
// which order, the person entry point, the own checks of the T1 and the T4,
// and the provinces' place among the return-level rules.
#include <QtTest>

#include "FamilyTaxData.h"
#include "FormFields.h"
#include "MessageRecorder.h"
#include "ReturnFixture.h"
#include "ReturnValidation.h"
#include "RuleTexts.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1170.h"
#include "TaxData_T778New.h"

namespace {

// A form whose own check gives a scripted result and messages.
class CheckedForm : public CTaxData_Form
{
public:
    CheckedForm(int type, int result, const QStringList &messages)
        : CTaxData_Form(KIND_FORM, type), m_result(result), m_messages(messages)
    {}
    int validate(int, QList<CString> &messages) override
    {
        for (const QString &m : m_messages)
            messages.append(m);
        return m_result;
    }

private:
    int m_result;
    QStringList m_messages;
};

void addChecked(IndividualTaxData &p, int type, int result, const QStringList &messages = {"own check"})
{
    auto *e = new ReturnEntry;
    e->type = type;
    e->id = p.newEntryId();
    e->object = new CheckedForm(type, result, messages);
    p.forms().append(e);
}

struct GroupShape
{
    QList<int> kinds;
    QList<int> types;
};

GroupShape shape(const ValidationMsgList &groups)
{
    GroupShape s;
    for (const ValidationMsgGroup *g : groups) {
        s.kinds << g->kind;
        s.types << g->type;
    }
    return s;
}

} // namespace

class TestValidationFrame : public QObject
{
    Q_OBJECT

private slots:
    void section216ReturnGivesNothing();
    void cleanReturnGivesNoGroup();
    void groupsInSlipFormReturnOrder();
    void groupKeptOnCheckResult();
    void bankruptReturnSkipsFinancialStatements_data();
    void bankruptReturnSkipsFinancialStatements();
    void ownChecks_data();
    void ownChecks();
    void spouseOfSingleReturnTouchesNothing();
    void coupledPersons();
    void provincialMessagesBetweenRules28And30();
};

void TestValidationFrame::section216ReturnGivesNothing()
{
    FamilyTaxData family(1);
    IndividualTaxData *p = family.self();
    p->setProvinceCode(PROV_SEC216);
    p->getForm(FORM_T1159, 0, true);
    addChecked(*p, 4001, 1);
    ValidationMsgList groups;
    QCOMPARE(validateReturn(*p, 2, groups), 0);
    QVERIFY(groups.isEmpty());
    CString name;
    QCOMPARE(validatePerson(family, 2, groups, name, 0), 0);
    QVERIFY(groups.isEmpty());
}

void TestValidationFrame::cleanReturnGivesNoGroup()
{
    ReturnFixture f;
    ValidationMsgList groups;
    QCOMPARE(validateReturn(f.person, 2, groups), 0);
    QVERIFY(groups.isEmpty());
}

void TestValidationFrame::groupsInSlipFormReturnOrder()
{
    ReturnFixture f;
    f.addSlip<TaxData_Slip_T4>(SLIP_T4);
    f.addSlip<TaxData_Slip_T4>(SLIP_T4)->payerName = "  ";
    f.addSlip<TaxData_Slip_T4>(SLIP_T4)->payerName = "Acme"; // passes
    f.t1->familyName = "";
    f.t1->fishingT4 = 1;
    ValidationMsgList groups;
    QCOMPARE(validateReturn(f.person, 2, groups), 4);
    const GroupShape s = shape(groups);
    QCOMPARE(s.kinds, (QList<int>{VALMSG_SLIP, VALMSG_SLIP, VALMSG_FORM, VALMSG_RETURN}));
    QCOMPARE(s.types, (QList<int>{SLIP_T4, SLIP_T4, FORM_T1, 0}));
    QCOMPARE(groups[0]->messages, QList<CString>{CString("Employer's name is missing in T4 slip.")});
    QCOMPARE(groups[2]->messages, QList<CString>{CString("Last name on page 1 of T1 is missing.")});
    QCOMPARE(groups[3]->messages, QList<CString>{CString(Msg::R102)});
    deleteValidationGroups(groups);
}

void TestValidationFrame::groupKeptOnCheckResult()
{
    ReturnFixture f;
    addChecked(f.person, 4001, 1, {});       // errors without a message: kept
    addChecked(f.person, 4002, 0, {"note"}); // a message but no error: dropped
    ValidationMsgList groups;
    QCOMPARE(validateReturn(f.person, 2, groups), 1);
    QCOMPARE(groups[0]->kind, int(VALMSG_FORM));
    QCOMPARE(groups[0]->type, 4001);
    QVERIFY(groups[0]->messages.isEmpty());
    deleteValidationGroups(groups);
}

void TestValidationFrame::bankruptReturnSkipsFinancialStatements_data()
{
    QTest::addColumn<bool>("bankrupt");
    QTest::addColumn<bool>("post");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("bankrupt") << true << false << QList<int>{FORM_T2091, FORM_T2091_WS};
    QTest::newRow("post-bankruptcy") << true << true << QList<int>{FORM_T776, FORM_T2091, FORM_T2091_WS};
    QTest::newRow("not bankrupt") << false << false << QList<int>{FORM_T776, FORM_T2091, FORM_T2091_WS};
}

void TestValidationFrame::bankruptReturnSkipsFinancialStatements()
{
    QFETCH(bool, bankrupt);
    QFETCH(bool, post);
    QFETCH(QList<int>, types);
    ReturnFixture f;
    if (bankrupt)
        f.t1->bankruptcyDate = QDate(2024, 8, 1);
    f.t1->postBankrupt = post ? 1 : 0;
    addChecked(f.person, FORM_T776, 1);
    addChecked(f.person, FORM_T2091, 1);
    addChecked(f.person, FORM_T2091_WS, 1);
    ValidationMsgList groups;
    validateReturn(f.person, 2, groups);
    QList<int> got;
    for (const ValidationMsgGroup *g : groups)
        if (g->kind == VALMSG_FORM)
            got << g->type;
    QCOMPARE(got, types);
    deleteValidationGroups(groups);
}

void TestValidationFrame::ownChecks_data()
{
    QTest::addColumn<QString>("sin");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QStringList>("messages");
    const QString badSin = QStringLiteral("Social insurance number on page 1 of T1 is missing or invalid.");
    const QString noName = QStringLiteral("Last name on page 1 of T1 is missing.");
    QTest::newRow("valid with blanks") << "046 454 286"
                                       << "Lee" << QStringList{};
    QTest::newRow("check digit wrong") << "046454287"
                                       << "Lee" << QStringList{badSin};
    QTest::newRow("missing both") << ""
                                  << " " << QStringList{badSin, noName};
}

void TestValidationFrame::ownChecks()
{
    QFETCH(QString, sin);
    QFETCH(QString, lastName);
    QFETCH(QStringList, messages);
    TaxData_T1New t1;
    t1.sin = sin;
    t1.familyName = lastName;
    QList<CString> got;
    QCOMPARE(t1.validate(2, got), messages.size());
    QCOMPARE(QStringList(got.begin(), got.end()), messages);
}

void TestValidationFrame::spouseOfSingleReturnTouchesNothing()
{
    FamilyTaxData family(1);
    family.self()->setProvinceCode(PROV_NONRESIDENT);
    family.self()->getForm(FORM_T1, 0, true); // fails its own check
    ValidationMsgList groups;
    auto *mine = new ValidationMsgGroup;
    groups << mine;
    CString name = "unchanged";
    QCOMPARE(validatePerson(family, 2, groups, name, 1), 0);
    QCOMPARE(QString(name), QStringLiteral("unchanged"));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0], mine);
    deleteValidationGroups(groups);
}

void TestValidationFrame::coupledPersons()
{
    FamilyTaxData family(1);
    for (IndividualTaxData *p : {family.self(), family.spouse()}) {
        p->setProvinceCode(PROV_NONRESIDENT);
        auto *t1 = dynamic_cast<TaxData_T1New *>(p->getForm(FORM_T1, 0, true));
        t1->sin = "046454286";
        t1->familyName = "Lee";
        t1->birthDate = QDate(1980, 1, 1);
    }
    setField(family.self()->t1Form(), "givenName", QStringLiteral("Ann"));
    setField(family.spouse()->t1Form(), "givenName", QStringLiteral("Bob"));
    family.spouse()->t1Form()->fishingT4 = 1;
    QVERIFY(family.isCoupled());

    ValidationMsgList self;
    ValidationMsgList spouse;
    CString selfName;
    CString spouseName;
    QCOMPARE(validatePerson(family, 2, self, selfName, 0), 0);
    QCOMPARE(validatePerson(family, 2, spouse, spouseName, 1), 1);
    QCOMPARE(QString(selfName), QStringLiteral("Ann Lee"));
    QCOMPARE(QString(spouseName), QStringLiteral("Bob Lee"));
    QCOMPARE(spouse[0]->messages, QList<CString>{CString(Msg::R102)});
    deleteValidationGroups(spouse);
}

// The provincial library appends its own messages after rule 28 and before
// rule 30.
void TestValidationFrame::provincialMessagesBetweenRules28And30()
{
    MessageRecorder boxes;
    ReturnFixture f;
    QVERIFY(f.person.provMgr().getManager(PROV_ON, true));
    f.person.setProvince(PROV_ON);
    CTaxData_Form *on428 = f.person.getForm(FORM_ON428);
    QVERIFY(on428);
    setField(on428, "spouseUnusedAmount", -5.0);
    f.marry();
    f.t1->L23600 = 50000.0;
    f.t1->spouseNetIncome = 40000.0;
    f.add<TaxData_T778New>(FORM_T778); // rule 28
    f.add<TaxData_T1170>(FORM_T1170);  // rule 30
    QCOMPARE(
        f.returnMessages(),
        (QStringList{Msg::R28, QStringLiteral("ON428: the spouse's unused amounts cannot be negative."), Msg::R30}));
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(TestValidationFrame)
#include "tst_validationframe.moc"
