// Entries of a person's lists, the factories, the deep copy and the defaults
// of new forms.
#include <QtTest>

#include "CTaxData_Form.h"
#include "PersonTestAccess.h"
#include "DependantInfoStruct.h"
#include "FormFactory.h"
#include "FormFields.h"
#include "FormPredicates.h"
#include "IndividualTaxData.h"
#include "PersonFixture.h"
#include "PreparerSettings.h"
#include "ReturnFile.h"
#include "TaxData_T2091.h"
#include "TaxData_T2125_New.h"
#include "TaxData_TaxNote.h"
#include "TaxEnums.h"

class TestReturnEntries : public QObject
{
    Q_OBJECT

private:
    DependantInfoStruct m_dep;

    // A person of a non-resident province with a named T1.
    IndividualTaxData *newPerson(const QString &given = QStringLiteral("Ann"),
                                 const QString &family = QStringLiteral("Lee"))
    {
        auto *p = new IndividualTaxData(0, &m_dep);
        giveNamedT1(p, given, family, QStringLiteral("046454286"));
        return p;
    }

    PreparerSettings m_savedPreparer;

private slots:
    // Every test starts from empty preparer settings and leaves the ones in
    // force as it found them.
    void init()
    {
        m_savedPreparer = PreparerSettings::current();
        PreparerSettings::setCurrent(PreparerSettings());
    }
    void cleanup() { PreparerSettings::setCurrent(m_savedPreparer); }

    void newPersonDefaults()
    {
        IndividualTaxData p(0, &m_dep);
        QCOMPARE(p.fileVersion(), ReturnFile::kCurrentVersion);
        QCOMPARE(PersonTestAccess::status(p), ReturnFile::kNoStatus);
        QCOMPARE(PersonTestAccess::nextEntryId(p), 100);
        QCOMPARE(p.province(), 0);
        QVERIFY(p.forms().isEmpty() && p.slips().isEmpty() && PersonTestAccess::notes(p).isEmpty()
                && PersonTestAccess::wizards(p).isEmpty());
    }

    void idsAreSharedByFormsAndSlips()
    {
        IndividualTaxData p(0, &m_dep);
        ReturnEntry *form = p.insertForm(FORM_SCH5, 0, true, 0, false);
        QVERIFY(form);
        QCOMPARE(form->id, 100);
        ReturnEntry *slip = p.insertSlip(SLIP_T4, 0, 0);
        QVERIFY(slip);
        QCOMPARE(slip->id, 101);
        QCOMPARE(p.insertSlip(SLIP_T4, -5, 0)->id, 102);
        QCOMPARE(p.insertSlip(SLIP_T4, 300, 0)->id, 300);
        QCOMPARE(PersonTestAccess::nextEntryId(p), 103);
        // Unknown codes add nothing and take no id.
        QVERIFY(!p.insertSlip(12, 0, 0));
        QVERIFY(!p.insertForm(16, 0, true, 0, false));
        QCOMPARE(PersonTestAccess::nextEntryId(p), 103);
        QCOMPARE(p.forms().size(), 1);
        QCOMPARE(p.slips().size(), 3);
    }

    void clearKeepsNextId()
    {
        IndividualTaxData p(0, &m_dep);
        p.insertForm(FORM_SCH5, 0, true, 0, false);
        p.insertSlip(SLIP_T5, 0, 0);
        p.insertNote(3);
        p.clear();
        QVERIFY(p.forms().isEmpty() && p.slips().isEmpty() && PersonTestAccess::notes(p).isEmpty());
        QCOMPARE(p.insertForm(FORM_SCH5, 0, true, 0, false)->id, 102);
    }

    void links()
    {
        IndividualTaxData p(0, &m_dep);
        ReturnEntry *f = p.insertForm(FORM_SCH5, 0, true, 0, false);
        ReturnEntry *s = p.insertSlip(SLIP_T5, 0, 7);
        QVERIFY(p.setFormLink(f->object, 250));
        QCOMPARE(p.formLink(f->object), 250);
        QCOMPARE(p.formEntryId(f->object), f->id);
        QCOMPARE(p.slipLink(s->object), 7);
        QVERIFY(p.setSlipLink(s->object, 0));
        QCOMPARE(p.slipLink(s->object), 0);
        QCOMPARE(p.slipEntryId(s->object), s->id);
        // A slip object is not found among the forms and the other way round.
        QVERIFY(!p.setFormLink(s->object, 1));
        QCOMPARE(p.formEntryId(s->object), 0);
        QCOMPARE(p.slipLink(f->object), 0);
        QVERIFY(!p.setFormLink(nullptr, 1));
    }

    void findFormEntry()
    {
        IndividualTaxData p(0, &m_dep);
        QVERIFY(!p.findFormEntry(FORM_SCH5, 0, false));

        ReturnEntry *first = p.insertForm(FORM_SCH5, 120, true, 0, false);
        QCOMPARE(p.findFormEntry(FORM_SCH5, 0, false), first);
        // An id that matches nothing still finds the only entry.
        QCOMPARE(p.findFormEntry(FORM_SCH5, 500, false), first);

        ReturnEntry *second = p.insertForm(FORM_SCH5, 0, true, 0, false);
        QVERIFY(!p.findFormEntry(FORM_SCH5, 0, false));
        QVERIFY(!p.findFormEntry(FORM_SCH5, 0, true)); // several: never creates
        QCOMPARE(p.findFormEntry(FORM_SCH5, second->id, false), second);
        QCOMPARE(p.findFormEntry(FORM_SCH5, 120, false), first);
        QCOMPARE(p.countForms(FORM_SCH5), 2);
    }

    void findFormEntryCreates()
    {
        IndividualTaxData p(0, &m_dep);
        p.newEntryId(); // counter at 101
        ReturnEntry *e = p.findFormEntry(FORM_SCH7, 555, true);
        QVERIFY(e && e->object);
        QCOMPARE(e->id, 101); // the given id is not used
        QCOMPARE(e->linkId, 0);
        QCOMPARE(e->object->getType(), int(FORM_SCH7));
        QCOMPARE(p.forms().size(), 1);
        QCOMPARE(p.forms().first(), e);
        QCOMPARE(p.findFormEntry(FORM_SCH7, 0, true), e);
        QCOMPARE(p.forms().size(), 1);
    }

    void unlistedFormBelongsToCaller()
    {
        IndividualTaxData p(0, &m_dep);
        ReturnEntry *e = p.insertForm(FORM_SCH5, 0, false, 0, false);
        QVERIFY(e && e->object);
        QVERIFY(p.forms().isEmpty());
        p.removeForm(e->object, false, false); // deletes the object
        delete e;
    }

    void formFactoryUnlistedCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("past the last") << FORM_CODE_LAST + 1;
        QTest::newRow("provincial 47") << 47;
        QTest::newRow("-1") << -1;
    }
    void formFactoryUnlistedCodes()
    {
        QFETCH(int, code);
        QVERIFY(!createForm(code));
    }

    void slipFactoryUnlistedCodes_data()
    {
        QTest::addColumn<int>("code");
        for (int c : {0, 12, 19, 20, 27})
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void slipFactoryUnlistedCodes()
    {
        QFETCH(int, code);
        QVERIFY(!createSlip(code));
    }

    void factoriesCarryTheirCode()
    {
        // Every listed code makes an object that knows its own code.
        int forms = 0;
        for (int code = 0; code <= FORM_CODE_LAST + 1; ++code) {
            QScopedPointer<CTaxData_Form> f(createForm(code));
            if (!f)
                continue;
            ++forms;
            QCOMPARE(f->getType(), code);
            QCOMPARE(f->getKind(), int(CTaxData_Form::KIND_FORM));
        }
        QCOMPARE(forms, 92);
        int slips = 0;
        for (int code = 0; code <= 30; ++code) {
            QScopedPointer<CTaxData_Form> s(createSlip(code));
            if (!s)
                continue;
            ++slips;
            QCOMPARE(s->getType(), code);
        }
        QCOMPARE(slips, 23);
        QScopedPointer<TaxData_TaxNote> note(createNote());
        QVERIFY(note);
        for (int kind = 1; kind <= 5; ++kind) {
            QScopedPointer<CTaxData_Form> w(createWizardObject(kind));
            QVERIFY(w);
        }
        QVERIFY(!createWizardObject(6));
        QVERIFY(!createWizardObject(0));
    }

    void sharedClasses_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("t2125");
        QTest::newRow("125") << 125 << true;
        QTest::newRow("131") << 131 << true;
        QTest::newRow("147") << 147 << false;
        QTest::newRow("160") << 160 << false;
    }
    void sharedClasses()
    {
        QFETCH(int, code);
        QFETCH(bool, t2125);
        QScopedPointer<CTaxData_Form> f(createForm(code));
        QVERIFY(f);
        QCOMPARE(f->getType(), code);
        if (t2125)
            QVERIFY(dynamic_cast<TaxData_T2125_New *>(f.data()));
        else
            QVERIFY(dynamic_cast<TaxData_T2091 *>(f.data()));
    }

    void removeEntries()
    {
        IndividualTaxData p(0, &m_dep);
        ReturnEntry *a = p.insertForm(FORM_SCH5, 0, true, 0, false);
        ReturnEntry *b = p.insertForm(FORM_SCH7, 0, true, 0, false);
        CTaxData_Form *bObj = b->object;
        p.removeForm(a->object, true, false);
        QCOMPARE(p.forms().size(), 1);
        QCOMPARE(p.forms().first()->object, bObj);

        ReturnEntry *s = p.insertSlip(SLIP_T4, 0, 0);
        p.insertSlip(SLIP_T5, 0, 0);
        p.removeSlip(s->object);
        QCOMPARE(p.slips().size(), 1);
        QCOMPARE(p.slips().first()->type, int(SLIP_T5));

        NoteEntry *n = p.insertNote(4);
        p.removeNote(n->object);
        QVERIFY(PersonTestAccess::notes(p).isEmpty());

        // An object that no entry holds is left alone.
        QScopedPointer<CTaxData_Form> stray(createForm(FORM_SCH5));
        p.removeForm(stray.data(), true, false);
        p.removeSlip(stray.data());
        QCOMPARE(p.forms().size(), 1);
        QCOMPARE(p.slips().size(), 1);
    }

    void wizardData()
    {
        IndividualTaxData p(0, &m_dep);
        QVERIFY(!PersonTestAccess::getWizardData(p, 2, false));
        CTaxData_Form *w = PersonTestAccess::getWizardData(p, 2, true);
        QVERIFY(w);
        QCOMPARE(PersonTestAccess::getWizardData(p, 2, true), w);
        QCOMPARE(PersonTestAccess::wizards(p).size(), 1);
        QVERIFY(!PersonTestAccess::createWizardData(p, 9));
        QCOMPARE(PersonTestAccess::wizards(p).size(), 1);
    }

    void deepCopyEqualsAndIsIndependent()
    {
        QScopedPointer<IndividualTaxData> src(newPerson());
        src->insertForm(FORM_SCH5, 0, true, 0, false);
        ReturnEntry *t776 = src->insertForm(FORM_T776, 0, true, 0, false);
        setField(t776->object, "grossRents", 12000.0);
        src->insertForm(FORM_T776, 0, true, 0, false);
        src->setFormLink(t776->object, 333);
        ReturnEntry *slip = src->insertSlip(SLIP_T5, 0, 444);
        src->insertSlip(SLIP_T4, 0, 0);
        NoteEntry *note = src->insertNote(3);
        setField(note->object, "text", QStringLiteral("call back"));
        PersonTestAccess::getWizardData(*src, 1, true);
        src->newEntryId();

        IndividualTaxData copy(0, &m_dep);
        copy.assign(*src);
        QVERIFY(copy.equals(*src));
        QVERIFY(src->equals(copy));
        QCOMPARE(PersonTestAccess::nextEntryId(copy), PersonTestAccess::nextEntryId(*src));
        QCOMPARE(copy.province(), src->province());
        QCOMPARE(copy.forms().size(), src->forms().size());
        for (int i = 0; i < src->forms().size(); ++i) {
            QCOMPARE(copy.forms().at(i)->type, src->forms().at(i)->type);
            QCOMPARE(copy.forms().at(i)->id, src->forms().at(i)->id);
            QCOMPARE(copy.forms().at(i)->linkId, src->forms().at(i)->linkId);
            QVERIFY(copy.forms().at(i)->object != src->forms().at(i)->object);
        }
        QCOMPARE(copy.slips().at(0)->id, slip->id);
        QCOMPARE(copy.slips().at(0)->linkId, 444);
        QCOMPARE(fieldText(PersonTestAccess::notes(copy).at(0)->object, "text"), CString("call back"));
        QCOMPARE(fieldText(copy.getForm(FORM_T1), "givenName"), CString("Ann"));
        QCOMPARE(PersonTestAccess::wizards(copy).size(), 1);

        // Changing the copy leaves the source as it was.
        setField(copy.findFormEntry(FORM_T776, t776->id, false)->object, "grossRents", 1.0);
        QCOMPARE(fieldAmount(t776->object, "grossRents"), 12000.0);
        QVERIFY(!copy.equals(*src));
        src.reset();
        QCOMPARE(fieldText(copy.getForm(FORM_T1), "familyName"), CString("Lee"));
    }

    void equalsIgnoresSlipOrderButNotIds()
    {
        IndividualTaxData a(0, &m_dep), b(0, &m_dep);
        a.insertSlip(SLIP_T4, 100, 0);
        a.insertSlip(SLIP_T5, 101, 0);
        b.insertSlip(SLIP_T5, 101, 0);
        b.insertSlip(SLIP_T4, 100, 0);
        QVERIFY(a.equals(b));

        // Multiple-instance forms pair by id.
        QVERIFY(IsMultipleForm(FORM_T776));
        a.insertForm(FORM_T776, 200, true, 0, false);
        b.insertForm(FORM_T776, 201, true, 0, false);
        QVERIFY(!a.equals(b));
        QVERIFY(a.differsFrom(b));
    }

    void equalsSeesNoteContent()
    {
        IndividualTaxData a(0, &m_dep), b(0, &m_dep);
        setField(a.insertNote(3)->object, "text", QStringLiteral("x"));
        setField(a.insertNote(3)->object, "text", QStringLiteral("y"));
        setField(b.insertNote(3)->object, "text", QStringLiteral("y"));
        setField(b.insertNote(3)->object, "text", QStringLiteral("x"));
        QVERIFY(a.equals(b));
        setField(PersonTestAccess::notes(b).at(0)->object, "text", QStringLiteral("x"));
        QVERIFY(!a.equals(b));
    }

    void mandatoryFormsOfNewPerson()
    {
        IndividualTaxData p(0, &m_dep);
        p.setProvinceCode(PROV_NONRESIDENT);
        p.addMandatoryFormsAndWizards(2); // no T1 yet: nothing
        QVERIFY(p.forms().isEmpty());

        PersonTestAccess::addMandatoryForms(p, 2, PROV_NONRESIDENT);
        QVERIFY(p.hasForm(FORM_T1KS));
        QVERIFY(p.hasForm(FORM_T1));
        QVERIFY(!p.hasForm(FORM_T183)); // edition 2 has no T183
        QVERIFY(!p.hasForm(FORM_T1KS_REFILE));
        const int count = p.forms().size();
        p.addMandatoryFormsAndWizards(2);
        QCOMPARE(p.forms().size(), count); // never duplicated
        for (int kind = 1; kind <= 5; ++kind)
            QVERIFY(PersonTestAccess::getWizardData(p, kind, false));
    }

    void mandatoryT1159InSection216()
    {
        IndividualTaxData p(0, &m_dep);
        p.setProvinceCode(PROV_SEC216);
        QVERIFY(p.isMandatoryForm(FORM_T1159));
        p.addMandatoryFormsAndWizards(2);
        QVERIFY(p.forms().isEmpty());
    }

    void secondT1KSTakesTheFirstOnesData()
    {
        IndividualTaxData p(0, &m_dep);
        p.setProvinceCode(PROV_NONRESIDENT);
        setField(p.getForm(FORM_T1, 0, true), "t1159Flag", 1);
        setField(p.getForm(FORM_T1KS, 0, true), "givenName", QStringLiteral("Ann"));
        PersonTestAccess::addMandatoryForms(p, 2, PROV_NONRESIDENT);
        CTaxData_Form *second = p.getForm(FORM_T1KS_REFILE);
        QVERIFY(second);
        QCOMPARE(second->getType(), int(FORM_T1KS_REFILE));
        QCOMPARE(fieldText(second, "givenName"), CString("Ann"));
    }

    void caption()
    {
        ReturnEntry e;
        e.type = FORM_SCH5;
        e.id = 104;
        e.linkId = 7;
        CString text;
        formCaption(true, e, text);
        QCOMPARE(text, CString("S-") + CString(getFormShortName(FORM_SCH5)));
        text.clear();
        formCaption(false, e, text);
        QCOMPARE(text, CString(getFormShortName(FORM_SCH5)));

        QScopedPointer<CTaxData_Form> t776(createForm(FORM_T776));
        e.type = FORM_T776;
        e.object = t776.data();
        e.linkId = 0;
        text.clear();
        CString instance;
        t776->getInstanceText(instance);
        formCaption(true, e, text);
        if (instance.isEmpty())
            QCOMPARE(text, CString(getFormShortName(FORM_T776)));
        else
            QCOMPARE(text, CString(QStringLiteral("%1 - %2 (104)").arg(getFormShortName(FORM_T776), instance)));
    }

    void coupledFlagVisitor()
    {
        IndividualTaxData p(0, &m_dep);
        CSetCoupledFlagObj none;
        bool on = true;
        p.enumForms(none, &on);
        QCOMPARE(none.m_nCount, 0);

        ReturnEntry *a = p.insertForm(FORM_SCH5, 0, true, 0, false);
        ReturnEntry *b = p.insertForm(FORM_SCH7, 0, true, 0, false);
        p.setCoupledReturn(true);
        QVERIFY(PersonTestAccess::isCoupledReturn(p));
        QVERIFY(a->object->isCoupledReturn() && b->object->isCoupledReturn());
        // New forms take the person's flag.
        QVERIFY(p.insertForm(FORM_SCH9, 0, true, 0, false)->object->isCoupledReturn());
    }

    void visitorStopsButEnds()
    {
        struct StopAtFirst : CEnumTaxFormObj
        {
            int begins = 0, ends = 0;
            bool visit(ReturnEntry *, void *) override
            {
                ++m_nCount;
                return false;
            }
            void beginEnum(void *) override { ++begins; }
            void endEnum(void *) override { ++ends; }
        } v;
        IndividualTaxData p(0, &m_dep);
        p.insertForm(FORM_SCH5, 0, true, 0, false);
        p.insertForm(FORM_SCH7, 0, true, 0, false);
        p.enumForms(v, nullptr);
        QCOMPARE(v.m_nCount, 1);
        QCOMPARE(v.begins, 1);
        QCOMPARE(v.ends, 1);
    }

    // ---- defaults of new forms

    void t1135SplitsGivenName_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("initial");
        QTest::newRow("two words") << "Ann Marie"
                                   << "Ann"
                                   << "Marie";
        QTest::newRow("one word") << "Ann"
                                  << "Ann"
                                  << "";
        QTest::newRow("three words") << "Ann Marie J"
                                     << "Ann Marie"
                                     << "J";
    }
    void t1135SplitsGivenName()
    {
        QFETCH(QString, given);
        QFETCH(QString, first);
        QFETCH(QString, initial);
        QScopedPointer<IndividualTaxData> p(newPerson(given, QStringLiteral("Lee")));
        CTaxData_Form *t1 = p->getForm(FORM_T1);
        setField(t1, "city", QStringLiteral("Halifax"));
        CTaxData_Form *f = p->getForm(FORM_T1135, 0, true);
        QVERIFY(f);
        QCOMPARE(QString(fieldText(f, "firstName")), first);
        QCOMPARE(QString(fieldText(f, "initial")), initial);
        QCOMPARE(fieldText(f, "lastName"), CString("Lee"));
        QCOMPARE(fieldText(f, "sin"), CString("046454286"));
        QCOMPARE(fieldText(f, "city"), CString("Halifax"));
        QCOMPARE(fieldText(f, "countryCode"), CString("CAN"));
        QCOMPARE(fieldDate(f, "date"), QDate(2024, 1, 1));
    }

    void rc71JoinsAddressSettings()
    {
        PreparerSettings ps;
        ps.BusinessName = "Tax Co";
        ps.BusinessAddr = "1 Main St";
        ps.BusinessProv = "NS";
        ps.BusinessPostcode = "B3H 1A1";
        ps.DiscounterCode = "D123";
        PreparerSettings::setCurrent(ps);
        QScopedPointer<IndividualTaxData> p(newPerson());
        CTaxData_Form *f = p->getForm(FORM_RC71, 0, true);
        QCOMPARE(fieldText(f, "discounterAddress"), CString("1 Main St, , NS, B3H 1A1"));
        QCOMPARE(fieldText(f, "businessName"), CString("Tax Co"));
        QCOMPARE(fieldText(f, "discounterCode"), CString("D123"));
    }

    void preparerCityLine_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << "NS"
                             << "B3H 1A1"
                             << "Halifax, NS B3H 1A1";
        QTest::newRow("no province") << ""
                                     << "B3H 1A1"
                                     << "Halifax B3H 1A1";
        QTest::newRow("no postcode") << "NS"
                                     << ""
                                     << "Halifax, NS";
    }
    void preparerCityLine()
    {
        QFETCH(QString, prov);
        QFETCH(QString, postcode);
        QFETCH(QString, line);
        PreparerSettings ps;
        ps.BusinessCity = "Halifax";
        ps.BusinessProv = prov;
        ps.BusinessPostcode = postcode;
        ps.BusinessName = "Tax Co";
        PreparerSettings::setCurrent(ps);
        QScopedPointer<IndividualTaxData> p(newPerson());
        p->applyPreparerInfo();
        CTaxData_Form *t1 = p->getForm(FORM_T1);
        QCOMPARE(QString(fieldText(t1, "preparerCity")), line);
        QCOMPARE(fieldText(t1, "preparerName"), CString("Tax Co"));
        // Empty settings leave what the T1 holds.
        QCOMPARE(fieldText(t1, "preparerPhone"), CString());
    }

    void statementsTakeNameAndSin()
    {
        QScopedPointer<IndividualTaxData> p(newPerson());
        CTaxData_Form *t2125 = p->getForm(FORM_T2125_COMMISSION, 0, true);
        QCOMPARE(fieldText(t2125, "ownerName"), CString("Ann Lee"));
        QCOMPARE(fieldText(t2125, "sin"), CString("046454286"));
        QCOMPARE(fieldInt(t2125, "kind"), 0);
        CTaxData_Form *t1163 = p->getForm(FORM_T1163, 0, true);
        QCOMPARE(fieldText(t1163, "firstName"), CString("Ann"));
        QCOMPARE(fieldText(t1163, "lastName"), CString("Lee"));
    }

    void noDefaultsWithoutT1()
    {
        IndividualTaxData p(0, &m_dep);
        CTaxData_Form *f = p.getForm(FORM_TL2, 0, true);
        QVERIFY(f);
        QVERIFY(fieldText(f, "sin").isEmpty());
    }
};

QTEST_MAIN(TestReturnEntries)
#include "tst_returnentries.moc"
