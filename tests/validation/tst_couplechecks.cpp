// The couple cross-checks on both sides of their limits, with a whole
// coupled family: the messages in order and the count returned.
#include <QtTest>

#include "CoupleChecks.h"
#include "FamilyTaxData.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1New.h"
#include "TaxData_T778New.h"
#include "TaxEnums.h"

namespace {
// The tests compare these texts whole, so a change to a comma, an amount's format or a space in a
// message must be made here as well.
const char *kAdoption3 = "The total of field 31300 (adoption) for child 3 in both returns is more than $19066.00.";
const char *kHomeBuyers = "The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000.";
const char *kT778 = "One tax return should claim it has higher net income in form T778 for child care expenses.";
const char *kT1032 = "Please make sure form T1032 (Election to Split Pension) is presented in both coupled returns.";
const char *kWidowed = "If you are widowed in the tax year, please check the box under marital status to indicate "
                       "marital status changed in the tax year, so spouse related amount can be filed.";
const char *kCwb = "Only one person between Married or Common-law couple can claim basic CWB benefit in schedule 6.";
} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. Each one builds
// its own family, so no amounts or forms carry over from one test to the next.
class TestCoupleChecks : public QObject
{
    Q_OBJECT

    struct Couple
    {
        // The family is declared first because the constructor body fetches both T1 pointers out
        // of it. The pointers are only borrowed: nothing here deletes them, and they are used only
        // while this Couple exists.
        FamilyTaxData fam{0};
        TaxData_T1New *a = nullptr;
        TaxData_T1New *b = nullptr;
        Couple()
        {
            // The form constant and the cast type must stay paired, since dynamic_cast gives null
            // for a form of another class.
            a = dynamic_cast<TaxData_T1New *>(fam.self()->getForm(FORM_T1, 0, true));
            b = dynamic_cast<TaxData_T1New *>(fam.spouse()->getForm(FORM_T1, 0, true));
            fam.self()->setProvinceCode(PROV_NONRESIDENT);
            fam.spouse()->setProvinceCode(PROV_NONRESIDENT);
        }
        // Runs the checks as seen from one side and returns the messages as a QStringList, which
        // QCOMPARE can match in content and order. The returned count goes out through the
        // optional pointer, so a test can check it apart from the list.
        QStringList run(int who = 0, int *count = nullptr)
        {
            // A new list for each call lets a test change the couple and run again without
            // messages left from the run before.
            QList<CString> m;
            const int n = crossValidateCouple(fam, 2, m, who);
            if (count)
                *count = n;
            QStringList out;
            for (const CString &s : m)
                out << s;
            return out;
        }
    };

private slots:
    void singleReturnGivesNothing()
    {
        FamilyTaxData fam(0);
        auto *t1 = dynamic_cast<TaxData_T1New *>(fam.self()->getForm(FORM_T1, 0, true));
        t1->maritalStatus = 2; // would trip rule 1 on a couple
        // The list starts with one entry, so a size of 1 afterwards shows that the call neither
        // added to it nor cleared it.
        QList<CString> m{CString("earlier")};
        QCOMPARE(crossValidateCouple(fam, 2, m, 0), 0);
        QCOMPARE(m.size(), 1);
    }

    void cleanCouple()
    {
        Couple c;
        // Starting at -1 makes the later 0 prove that a count was really written.
        int n = -1;
        QCOMPARE(c.run(0, &n), QStringList());
        QCOMPARE(n, 0);
    }

    // Qt Test pairs this with limits() by the _data suffix and runs that slot once per row. The
    // two numbers are amounts, choices or presence flags, depending on the first column.
    void limits_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("message");
        // Adoption per child: 10000 + 9066 = 19066 is not above the limit.
        QTest::newRow("adoption at limit") << "adoption" << 10000.0 << 9066.0 << QString();
        // 10000 + 9066.01 = 19066.01, one cent above the limit.
        QTest::newRow("adoption over") << "adoption" << 10000.0 << 9066.01 << QString(kAdoption3);
        // Home buyers: 10000 for the couple, the text names $5,000.
        QTest::newRow("home buyers at limit") << "homebuyers" << 5000.0 << 5000.0 << QString();
        QTest::newRow("home buyers over") << "homebuyers" << 5000.0 << 5000.01 << QString(kHomeBuyers);
        // T778 higher-income choices: equal gives the message.
        QTest::newRow("T778 both unset") << "t778" << 0.0 << 0.0 << QString(kT778);
        QTest::newRow("T778 both set") << "t778" << 1.0 << 1.0 << QString(kT778);
        QTest::newRow("T778 one set") << "t778" << 1.0 << 0.0 << QString();
        // T1032: 1 means the return holds one.
        QTest::newRow("T1032 in one") << "t1032" << 1.0 << 0.0 << QString(kT1032);
        QTest::newRow("T1032 in the other") << "t1032" << 0.0 << 1.0 << QString(kT1032);
        QTest::newRow("T1032 in both") << "t1032" << 1.0 << 1.0 << QString();
        // Schedule 6 basic-CWB choice: unanswered (-1, a new form) is not a claim.
        QTest::newRow("Sch6 unanswered") << "sch6" << -1.0 << -1.0 << QString();
        QTest::newRow("Sch6 both claim") << "sch6" << 0.0 << 0.0 << QString(kCwb);
        // Only 0 counts as a claim, so 0 and 1 make a single claim and no message.
        QTest::newRow("Sch6 one claims") << "sch6" << 0.0 << 1.0 << QString();
    }
    // The first column picks the branch that sets up the couple. A new kind of row needs its own
    // branch, or the couple stays untouched and a row expecting no message would pass without
    // testing anything.
    void limits()
    {
        QFETCH(QString, what);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, message);
        Couple c;
        if (what == "adoption") {
            c.a->adoptionChild3 = a;
            c.b->adoptionChild3 = b;
        } else if (what == "homebuyers") {
            c.a->L31270 = a;
            c.b->L31270 = b;
        } else if (what == "t778") {
            // Both forms are requested even for the row with 0 and 0, which expects the message.
            // The clean couple never requests them and expects none.
            dynamic_cast<TaxData_T778New *>(c.fam.self()->getForm(FORM_T778, 0, true))->higherIncome = int(a);
            dynamic_cast<TaxData_T778New *>(c.fam.spouse()->getForm(FORM_T778, 0, true))->higherIncome = int(b);
        } else if (what == "t1032") {
            // The call is made only for its effect on the return, so its result is dropped. For 0
            // it is skipped, leaving that return without the form.
            if (a != 0)
                c.fam.self()->getForm(FORM_T1032, 0, true);
            if (b != 0)
                c.fam.spouse()->getForm(FORM_T1032, 0, true);
        } else if (what == "sch6") {
            auto *s = dynamic_cast<TaxData_Sch6 *>(c.fam.self()->getForm(FORM_SCH6, 0, true));
            auto *t = dynamic_cast<TaxData_Sch6 *>(c.fam.spouse()->getForm(FORM_SCH6, 0, true));
            // Checked before the choice is overwritten, so the row with -1 on both sides really
            // stands for an unanswered form.
            QCOMPARE(int(s->basicCwbChoice), -1); // the new form's default
            s->basicCwbChoice = int(a);
            t->basicCwbChoice = int(b);
        }
        // No message must become an empty list, as a list holding one empty string would not
        // compare equal to it.
        const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message};
        QCOMPARE(c.run(0), expected);
        QCOMPARE(c.run(1), expected); // every row here is symmetric
    }

    void widowedIsOneRowForBoth()
    {
        Couple c;
        c.a->maritalStatus = 2;
        c.b->maritalStatus = 2;
        int n = 0;
        QCOMPARE(c.run(0, &n), QStringList{kWidowed});
        QCOMPARE(n, 1);
        c.a->maritalChangeDate.set(QDate(2024, 4, 1)); // A's box set; B still lacks it
        QCOMPARE(c.run(0), QStringList{kWidowed});
        c.b->maritalChangeDate.set(QDate(2024, 4, 1));
        QCOMPARE(c.run(0), QStringList());
    }

    void uccbGoesToTheLowerIncome()
    {
        // Rule 2: A has a spouse and UCCB 1000; NA = 50000 - 1000 + 0 = 49000,
        // NB = 47999.99: NA - NB = 1000.01 exceeds U.  At NB = 48000 the
        // difference equals U and no message follows.
        Couple c;
        c.a->maritalStatus = 0;
        c.a->L11700 = 1000.0;
        c.a->L23600 = 50000.0;
        c.b->L23600 = 47999.99;
        QCOMPARE(c.run(0),
                 QStringList{"UCCB must be claimed by your spouse because your spouse has lower net income."});
        c.b->L23600 = 48000.0;
        QCOMPARE(c.run(0), QStringList());
        // Rule 3: no own UCCB, the spouse's 500 on page 1; NB - NA = 48000.01
        // - 47500 = 500.01 exceeds V.
        c.a->L11700 = 0.0;
        // The same couple is reused, so A's own amount had to go back to zero first, while the
        // marital status set above still holds.
        c.a->spouseUccb = 500.0;
        c.a->L23600 = 47500.0;
        c.b->L23600 = 48000.01;
        QCOMPARE(c.run(0), QStringList{"UCCB must be claimed by you because you have lower net income."});
    }

    void severalRowsInOrder()
    {
        Couple c;
        c.a->maritalStatus = 2;
        // One person's amount alone passes the couple's limit of 10000 by a cent.
        c.a->L31270 = 10000.01;
        c.fam.spouse()->getForm(FORM_T1032, 0, true);
        int n = 0;
        // The list comparison also fixes the order of the messages. The extra parentheses keep the
        // commas inside the braces from being read as separate macro arguments.
        QCOMPARE(c.run(0, &n), (QStringList{kWidowed, kHomeBuyers, kT1032}));
        QCOMPARE(n, 3);
    }
};

// This main creates a QCoreApplication, so the tests need no display. The moc file is included
// below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCoupleChecks)
#include "tst_couplechecks.moc"
