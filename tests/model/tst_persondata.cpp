// Person values by id, identity and predicates.
#include <QtTest>

#include "CTaxData_Form.h"
#include "PersonTestAccess.h"
#include "DependantInfoStruct.h"
#include "FormFields.h"
#include "FormTables.h"
#include "IndividualTaxData.h"
#include "PersonFixture.h"
#include "TaxEnums.h"

class TestPersonData : public QObject
{
    Q_OBJECT

private:
    DependantInfoStruct m_dep;

    IndividualTaxData *withT1(const QString &given, const QString &family)
    {
        auto *p = new IndividualTaxData(0, &m_dep);
        giveNamedT1(p, given, family);
        return p;
    }

private slots:
    void taxYearById()
    {
        IndividualTaxData p(0, &m_dep);
        PersonTestAccess::setTaxYear(p, 2022);
        int v = -1;
        QVERIFY(p.getIntValue(VALUE_TAX_YEAR, v));
        QCOMPARE(v, 2022);
        v = -7;
        QVERIFY(!p.getIntValue(12345, v));
        QCOMPARE(v, -7);
    }

    void stringsFromT1()
    {
        QScopedPointer<IndividualTaxData> p(withT1(QString(), QString()));
        CString s;
        QVERIFY(p->getStringValue(VALUE_FULL_NAME, s));
        QCOMPARE(s, CString(" "));
        setField(p->getForm(FORM_T1), "givenName", QStringLiteral("Ann"));
        setField(p->getForm(FORM_T1), "familyName", QStringLiteral("Lee"));
        QVERIFY(p->getStringValue(VALUE_FULL_NAME, s));
        QCOMPARE(s, CString("Ann Lee"));
        QVERIFY(p->getStringValue(VALUE_GIVEN_NAME, s));
        QCOMPARE(s, CString("Ann"));
        s = "kept";
        QVERIFY(!p->getStringValue(99, s));
        QCOMPARE(s, CString("kept"));
    }

    void amount367NeedsThreshold_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("result");
        QTest::newRow("0.005") << 0.005 << false;
        QTest::newRow("0.009") << 0.009 << true;
        QTest::newRow("250") << 250.0 << true;
    }
    void amount367NeedsThreshold()
    {
        QFETCH(double, amount);
        QFETCH(bool, result);
        QScopedPointer<IndividualTaxData> p(withT1("A", "B"));
        CTaxData_Form *t1 = p->getForm(FORM_T1);
        if (!hasField(t1, "F367"))
            QFAIL("the T1 has no field F367 yet");
        setField(t1, "F367", amount);
        double out = 0;
        QCOMPARE(p->getAmountValue(VALUE_LINE367, out), result);
        QCOMPARE(out, amount);
    }

    void amountsFromT1()
    {
        QScopedPointer<IndividualTaxData> p(withT1("A", "B"));
        setField(p->getForm(FORM_T1), "L15000", 5000.0);
        double out = -1;
        QVERIFY(p->getAmountValue(VALUE_TOTAL_INCOME, out));
        QCOMPARE(out, 5000.0);
        out = -1;
        QVERIFY(!p->getAmountValue(999, out));
        QCOMPARE(out, -1.0);
    }

    void section216AnswersThroughT1159()
    {
        IndividualTaxData p(0, &m_dep);
        p.setProvinceCode(PROV_SEC216);
        CString s = "kept";
        double a = -1;
        QVERIFY(!p.getStringValue(VALUE_GIVEN_NAME, s));
        QVERIFY(!p.getAmountValue(VALUE_BALANCE, a));
        QCOMPARE(s, CString("kept"));

        CTaxData_Form *t1159 = p.getForm(FORM_T1159, 0, true);
        setField(t1159, "givenName", QStringLiteral("Jo"));
        setField(t1159, "familyName", QStringLiteral("Roe"));
        QVERIFY(p.getStringValue(VALUE_GIVEN_NAME, s));
        QCOMPARE(s, CString("Jo"));
        QVERIFY(p.getAmountValue(VALUE_BALANCE, a));
        QCOMPARE(p.givenName(), CString("Jo"));
        QCOMPARE(p.familyName(), CString("Roe"));
        QVERIFY(p.sin().isEmpty());
        QCOMPARE(p.defaultFileName(), CString("Jo_Roe"));
    }

    void t1WinsOverT1159()
    {
        QScopedPointer<IndividualTaxData> p(withT1("Ann", "Lee"));
        setField(p->getForm(FORM_T1159, 0, true), "givenName", QStringLiteral("Jo"));
        CString s = "kept";
        // The T1159 knows the given name too, but a return with a T1 never asks it.
        QVERIFY(!p->getStringValue(99, s));
        QVERIFY(p->getStringValue(VALUE_GIVEN_NAME, s));
        QCOMPARE(s, CString("Ann"));
    }

    void defaultFileName_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("name");
        QTest::newRow("both") << "Ann"
                              << "Lee"
                              << "Ann_Lee";
        QTest::newRow("no family name") << "Ann"
                                        << ""
                                        << "Ann_unknown";
        QTest::newRow("made valid") << "A/B"
                                    << "C:D"
                                    << "A_B_C_D";
    }
    void defaultFileName()
    {
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, name);
        QScopedPointer<IndividualTaxData> p(withT1(given, family));
        QCOMPARE(QString(p->defaultFileName()), name);
    }

    void splitGivenName()
    {
        QScopedPointer<IndividualTaxData> p(withT1("  Ann  Marie ", "Lee"));
        CString first, rest;
        PersonTestAccess::splitGivenName(*p, first, rest);
        QCOMPARE(first, CString("Ann "));
        QCOMPARE(rest, CString("Marie"));
    }

    void setNumericAndStringValues()
    {
        QScopedPointer<IndividualTaxData> p(withT1("Ann", "Lee"));
        QCOMPARE(p->setNumericValue(VALUE_FLAG3, 5, 0), 1);
        QCOMPARE(fieldInt(p->getForm(FORM_T1), "flag3"), 1);
        QCOMPARE(p->setNumericValue(VALUE_T1032_ELECTED_AMOUNT, 0, 900.0), 0); // no T1032
        CTaxData_Form *t1032 = p->getForm(FORM_T1032, 0, true);
        QCOMPARE(p->setNumericValue(VALUE_T1032_ELECTED_AMOUNT, 0, 900.0), 1);
        QCOMPARE(fieldAmount(t1032, "electedAmount"), 900.0);
        QCOMPARE(p->setNumericValue(77, 1, 1), 0);

        QVERIFY(!p->setStringValue(VALUE_T183_F10002, "x")); // no T183
        CTaxData_Form *t183 = p->getForm(FORM_T183, 0, true);
        QVERIFY(p->setStringValue(VALUE_T183_F10002, "abc"));
        QCOMPARE(fieldText(t183, "F10002"), CString("abc"));
        QVERIFY(!p->setStringValue(VALUE_T183_SIGNED, "abc"));
    }

    void intValues()
    {
        QScopedPointer<IndividualTaxData> p(withT1("Ann", "Lee"));
        int v = -1;
        QVERIFY(p->getIntValue(VALUE_HAS_EMAIL, v));
        QCOMPARE(v, 0);
        setField(p->getForm(FORM_T1), "email", QStringLiteral("a@b.ca"));
        QVERIFY(p->getIntValue(VALUE_HAS_EMAIL, v));
        QCOMPARE(v, 1);
        setField(p->getForm(FORM_T1), "refileFlag", 1);
        QVERIFY(p->getIntValue(VALUE_REFILE, v));
        QCOMPARE(v, 1);
        // Line 303 without Schedule 5: success, output unchanged.
        v = 42;
        QVERIFY(p->getIntValue(VALUE_SCH5_LINE303, v));
        QCOMPARE(v, 42);
    }

    void incomePredicates()
    {
        IndividualTaxData p(0, &m_dep);
        QVERIFY(!p.hasRentalIncome() && !p.hasBusinessIncome() && !p.hasSelfEmploymentForms());
        p.insertForm(FORM_T776, 0, true, 0, false);
        QVERIFY(p.hasRentalIncome());
        ReturnEntry *t2125 = p.insertForm(FORM_T2125, 0, true, 0, false);
        setField(t2125->object, "kind", 1);
        QVERIFY(p.hasProfessionalIncome());
        QVERIFY(!p.hasBusinessIncome());
        QVERIFY(p.hasSelfEmploymentForms());
        QVERIFY(!p.hasCommissionIncome());
        p.insertForm(FORM_T2125_COMMISSION, 0, true, 0, false);
        QVERIFY(p.hasCommissionIncome());
        QVERIFY(!p.hasFarmingIncome());
        p.insertForm(FORM_T1163, 0, true, 0, false);
        QVERIFY(p.hasFarmingIncome());
    }

    void provinceCounterparts()
    {
        QCOMPARE(PersonTestAccess::schedule2Counterpart(9), 26);
        QCOMPARE(PersonTestAccess::schedule11Counterpart(13), 111);
        QCOMPARE(PersonTestAccess::schedule2Counterpart(11), 0);
        QCOMPARE(PersonTestAccess::schedule11Counterpart(14), 0);

        IndividualTaxData p(0, &m_dep);
        p.setProvinceCode(PROV_QC);
        p.addSchedule2();
        QVERIFY(p.hasForm(FORM_SCH2));
        QCOMPARE(p.forms().size(), 1);
    }

    void setProvinceTwiceAddsNothingNew()
    {
        IndividualTaxData p(0, &m_dep);
        p.setProvince(PROV_NONRESIDENT);
        QCOMPARE(p.province(), int(PROV_NONRESIDENT));
        const int n = p.forms().size();
        p.setProvince(PROV_NONRESIDENT);
        QCOMPARE(p.forms().size(), n);
    }

    void pensionableMonths_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("to70");
        QTest::addColumn<int>("from18");
        QTest::newRow("turns 18") << QDate(2006, 4, 10) << 8 << 8;
        QTest::newRow("turns 70") << QDate(1954, 4, 10) << 4 << 12;
        QTest::newRow("turns 71") << QDate(1953, 4, 10) << 0 << 12;
        QTest::newRow("17") << QDate(2007, 4, 10) << 0 << 0;
        QTest::newRow("40") << QDate(1984, 4, 10) << 12 << 12;
    }
    void pensionableMonths()
    {
        QFETCH(QDate, birth);
        QFETCH(int, to70);
        QFETCH(int, from18);
        QScopedPointer<IndividualTaxData> p(withT1("Ann", "Lee"));
        setField(p->getForm(FORM_T1), "birthDate", birth);
        QCOMPARE(PersonTestAccess::pensionableMonthsTo70(*p, 0), to70);
        QCOMPARE(PersonTestAccess::pensionableMonthsFrom18(*p, 0), from18);
    }

    void provincialFormsComeFromTheManager()
    {
        IndividualTaxData p(1, &m_dep);
        p.setProvince(PROV_ON);
        const PROV_FORMS_ROW &row = Province_Forms_Info[PROV_ON];
        int automatic = 0;
        for (int i = 0; i < row.count; ++i) {
            if (!row.items[i].automatic)
                continue;
            ++automatic;
            CTaxData_Form *f = p.getForm(row.items[i].code);
            QVERIFY2(f, qPrintable(QString::number(row.items[i].code)));
            QCOMPARE(f->getType(), row.items[i].code);
        }
        QVERIFY(automatic > 0);
        QCOMPARE(p.forms().size(), automatic);
        p.setProvince(PROV_ON);
        QCOMPARE(p.forms().size(), automatic);
        QList<int> loaded;
        p.provMgr().loadedProvinces(loaded);
        QCOMPARE(loaded, QList<int>{PROV_ON});

        // Schedule 2 brings the province's counterpart.
        p.addSchedule2();
        QVERIFY(p.hasForm(FORM_SCH2));
        QVERIFY(p.hasForm(PersonTestAccess::schedule2Counterpart(PROV_ON)));

        // A deep copy loads the province afresh and holds the same forms.
        {
            IndividualTaxData copy(1, &m_dep);
            copy.assign(p);
            QVERIFY(copy.equals(p));
            QCOMPARE(copy.province(), int(PROV_ON));
        }

        // The manager's forms go back to it before its library is unloaded;
        // the person stays usable.
        p.clear();
        QVERIFY(p.forms().isEmpty());
        loaded.clear();
        p.provMgr().loadedProvinces(loaded);
        QVERIFY(loaded.isEmpty());
        QCOMPARE(p.province(), int(PROV_ON));
        p.setProvince(PROV_ON);
        QCOMPARE(p.forms().size(), automatic);
    }

    void maritalStatusRoundTrip()
    {
        QScopedPointer<IndividualTaxData> p(withT1("Ann", "Lee"));
        p->setMaritalStatus(1);
        QCOMPARE(p->maritalStatus(), 1);
    }
};

QTEST_MAIN(TestPersonData)
#include "tst_persondata.moc"
