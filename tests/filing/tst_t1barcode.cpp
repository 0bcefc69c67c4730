// The T1 barcode of a paper return: header items at their byte positions,
// the bankruptcy rounding, the free-data entries and the SFD page count.
#include <QtTest>

#include "BarcodeFixedData.h"
#include "FamilyTaxData.h"
#include "FixedBarcodeItem.h"
#include "PersonFixture.h"
#include "PreparerSettings.h"
#include "ReturnBarcodes.h"

namespace {

// Checks the T1 barcode as bytes: a fixed-width header, free-data entries after it and an end
// mark, together with the SFD page count. Person supplies a family with one T1; a test changes
// fields through p and t1 and then calls header(), which builds the header from the state at that
// moment. The helper at() cuts out an item by its 1-based position, so an item that grows or
// shrinks also upsets the checks behind it. initTestCase must set the software code before a
// header is built, since header() reads it from the shared settings. The free-data tests bypass
// the person and hand a line map straight to appendBarcodeFreeData.
struct Person
{
    // Has to outlive p and t1, which are borrowed pointers to its data and must not be deleted.
    FamilyTaxData family{0};
    IndividualTaxData *p = nullptr;
    TaxData_T1New *t1 = nullptr;
    Person()
    {
        p = family.self();
        // The number is given with eight digits on purpose: the header must pad it on the left to
        // nine, 046454286.
        t1 = giveNamedT1(p, "Ann", "Roy", "46454286");
        t1->birthDate = QDate(1980, 5, 1);
    }
    // Nothing is cached, so a field changed between two calls shows in the second result.
    QByteArray header()
    {
        // The code passed here is what the header carries at positions 406 to 408.
        T1ReturnBarcodeFixedData h(PreparerSettings::current().NetfileSoftwareCode);
        fillT1BarcodeHeader(*p, h);
        CMemoryBlock block;
        h.OutputToMemoryBlock(block);
        // Returned by value, so the bytes remain valid after the local block is gone.
        return block.data();
    }
};

// Bytes at a 1-based position, as the item table counts them.
QByteArray at(const QByteArray &text, int pos, int width)
{
    // mid() counts from 0, hence the subtraction: position 7 with width 8 takes the indexes 6 to
    // 13. If the text is too short the result is shorter than width, and the comparison fails
    // instead of reading past the end.
    return text.mid(pos - 1, width);
}

} // namespace

class TestT1Barcode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Starts from the current settings so that only the software code changes and the rest
        // stays as it was.
        PreparerSettings s = PreparerSettings::current();
        s.NetfileSoftwareCode = "097";
        PreparerSettings::setCurrent(s);
    }

    void headerOfASinglePerson()
    {
        Person a;
        // Code 9 appears as "ON" at position 32, so the header holds the letters and not the
        // number.
        a.p->setProvinceCode(9);
        const QByteArray h = a.header();
        // The length follows from the last items: 17 bytes starting at position 468 end at 484.
        QCOMPARE(h.size(), 484);
        QCOMPARE(at(h, 1, 2), QByteArray("01"));
        QCOMPARE(at(h, 3, 4), QByteArray("2024"));
        // An item that has not been entered is filled with zeros and not left out, which keeps the
        // later positions fixed.
        QCOMPARE(at(h, 7, 8), QByteArray("00000000"));
        QCOMPARE(at(h, 15, 9), QByteArray("046454286"));
        QCOMPARE(at(h, 24, 8), QByteArray("19800501"));
        QCOMPARE(at(h, 32, 2), QByteArray("ON"));
        QCOMPARE(at(h, 34, 2), QByteArray("MJ"));
        // No spouse data: nine zeros and four blanks.
        QCOMPARE(at(h, 37, 9), QByteArray("000000000"));
        QCOMPARE(at(h, 46, 4), QByteArray("    "));
        // Names are padded with blanks on the right to 30 bytes, so the first name fills 50 to 79
        // and the last name starts at 80.
        QCOMPARE(at(h, 50, 30), QByteArray("Ann").leftJustified(30, ' '));
        QCOMPARE(at(h, 80, 30), QByteArray("Roy").leftJustified(30, ' '));
        QCOMPARE(at(h, 349, 27), QByteArray(27, '0'));
        // Without a bankruptcy date the one-byte flag and both nine-byte amounts are zeros: 1 + 9
        // + 9 = 19 bytes.
        QCOMPARE(at(h, 385, 19), QByteArray("0000000000000000000"));
        QCOMPARE(at(h, 406, 3), QByteArray("097"));
        QCOMPARE(at(h, 409, 1), QByteArray("G"));
        QCOMPARE(at(h, 410, 37), QByteArray(37, ' '));
        QCOMPARE(at(h, 447, 8), QByteArray("20250423"));
        // Three blanks and five zeros; the same eight bytes are expected in each row of
        // closingItems.
        QCOMPARE(at(h, 471, 8), QByteArray("   00000"));
    }

    void nonResidentHasNoMJ()
    {
        Person a;
        // Code 14 is the non-resident case. The "MJ" is replaced by two blanks rather than
        // dropped, so the length stays 484.
        a.p->setProvinceCode(14);
        const QByteArray h = a.header();
        QCOMPARE(at(h, 34, 2), QByteArray("  "));
        QCOMPARE(h.size(), 484);
    }

    void mailingLine_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("line");
        QTest::newRow("street only") << "12 Elm St"
                                     << ""
                                     << ""
                                     << "12 Elm St";
        // The blanks after the street are removed before joining, otherwise four would stand in
        // front of the box.
        QTest::newRow("box after trimmed street") << "12 Elm St   "
                                                  << "PO Box 5"
                                                  << ""
                                                  << "12 Elm St PO Box 5";
        // The route is stored as a bare number, and the "RR " in front of it is added when the
        // line is built.
        QTest::newRow("route") << "12 Elm St"
                               << ""
                               << "3"
                               << "12 Elm St RR 3";
        // With no street the line must not begin with a separating blank.
        QTest::newRow("box and route, no street") << ""
                                                  << "PO Box 5"
                                                  << "3"
                                                  << "PO Box 5 RR 3";
    }
    void mailingLine()
    {
        QFETCH(QString, street);
        QFETCH(QString, box);
        QFETCH(QString, route);
        QFETCH(QString, line);
        Person a;
        a.t1->address1 = street;
        a.t1->poBox = box;
        a.t1->ruralRoute = route;
        // The text is converted to UTF-8 before padding because the item is 60 bytes wide, not 60
        // characters.
        QCOMPARE(at(a.header(), 136, 60), line.toUtf8().leftJustified(60, ' '));
    }

    // Items 19 to 22: date of move, home address, telephone, language.
    void contactItems_data()
    {
        QTest::addColumn<QDate>("moved");
        // Stored as 0, 1 or -1 for not answered, and written as "1", "2" and "0". The language
        // choice is shifted by one too: 0 gives "1" and 1 gives "2".
        QTest::addColumn<int>("homeSame");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("items"); // positions 329 to 348
        // The four parts are 8 + 1 + 10 + 1 = 20 bytes. The telephone keeps only its digits, so
        // "(613) 555-0199" becomes 6135550199.
        QTest::newRow("all answered") << QDate(2024, 7, 15) << 0 << "(613) 555-0199" << 1
                                      << QByteArray("20240715"
                                                    "1"
                                                    "6135550199"
                                                    "2");
        // An invalid date gives eight zeros and an empty telephone ten, so both keep their full
        // width.
        QTest::newRow("no move, other home, no phone") << QDate() << 1 << "" << 0
                                                       << QByteArray("00000000"
                                                                     "2"
                                                                     "0000000000"
                                                                     "1");
        QTest::newRow("home not answered") << QDate() << -1 << "613 555 0199" << 0
                                           << QByteArray("00000000"
                                                         "0"
                                                         "6135550199"
                                                         "1");
    }
    void contactItems()
    {
        QFETCH(QDate, moved);
        QFETCH(int, homeSame);
        QFETCH(QString, phone);
        QFETCH(int, language);
        QFETCH(QByteArray, items);
        Person a;
        a.t1->moveDate = moved;
        a.t1->homeAddressSame = homeSame;
        a.t1->telephone = phone;
        a.t1->languageChoice = language;
        QCOMPARE(at(a.header(), 329, 20), items);
    }

    // Items 36 to 38: self-employed spouse, citizenship, Elections Canada.
    void answerItems_data()
    {
        // In these rows 0 is the married status and 5 the single one.
        QTest::addColumn<int>("marital");
        QTest::addColumn<int>("spouseSelfEmployed");
        // An answer of 0 is written as 1, an answer of 1 as 2, and -1 as 0. Elections uses the
        // same mapping in two digits, so 1 becomes "02".
        QTest::addColumn<int>("citizen");
        QTest::addColumn<int>("elections");
        QTest::addColumn<QByteArray>("items"); // positions 455 to 458
        QTest::newRow("married, spouse self-employed") << 0 << 1 << 0 << 1
                                                       << QByteArray("1"
                                                                     "1"
                                                                     "02");
        // The flag is set on the T1 just as in the married row, so the "0" can only come from the
        // marital status.
        QTest::newRow("single: the spouse flag does not count") << 5 << 1 << 1 << 0
                                                                << QByteArray("0"
                                                                              "2"
                                                                              "01");
        QTest::newRow("not answered") << 0 << 0 << -1 << -1
                                      << QByteArray("0"
                                                    "0"
                                                    "00");
    }
    void answerItems()
    {
        QFETCH(int, marital);
        QFETCH(int, spouseSelfEmployed);
        QFETCH(int, citizen);
        QFETCH(int, elections);
        QFETCH(QByteArray, items);
        Person a;
        a.t1->maritalStatus = marital;
        a.t1->spouseSelfEmployed = spouseSelfEmployed;
        a.t1->citizenship = citizen;
        a.t1->electionsCanada = elections;
        QCOMPARE(at(a.header(), 455, 4), items);
    }

    // Items 39 to 43: Yukon by the main tax province first, then the
    // Northwest Territories and Newfoundland and Labrador by the person's
    // province code.
    void provinceRules_data()
    {
        // The nine bytes split as 1 + 1 + 1 + 5 + 1: land at 459, Tlicho at 460, Deline at 461,
        // the settlement number at 462 to 466 and the identification at 467. "100110012" therefore
        // reads 1, 0, 0, 11001, 2.
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("mainProvince");
        QTest::addColumn<int>("firstNation");
        QTest::addColumn<int>("ident");
        QTest::addColumn<int>("landYukonNl");
        QTest::addColumn<int>("tlicho");
        QTest::addColumn<int>("deline");
        QTest::addColumn<QByteArray>("items"); // positions 459 to 467
        QTest::newRow("Yukon First Nation") << 13 << 13 << 1 << 1 << 1 << -1 << -1 << QByteArray("100110012");
        QTest::newRow("Yukon settlement land") << 13 << 13 << 0 << 0 << 1 << -1 << -1 << QByteArray("200000000");
        QTest::newRow("Yukon, not on the land") << 13 << 13 << 0 << 0 << 0 << -1 << -1 << QByteArray("000000000");
        // Under the Northwest Territories rule the two zero answers would give "1" at 460 and 461,
        // as they do in the rows below. The zeros show that the main tax province was looked at
        // first.
        QTest::newRow("Yukon main province wins over code 7")
            << 7 << 13 << 0 << 0 << 0 << 0 << 0 << QByteArray("000000000");
        // For these answers 0 is written as "1" and 1 as "2", so Tlicho 0 with Deline 1 gives "12"
        // after the first zero.
        QTest::newRow("NT Tlicho, not Deline") << 7 << 7 << 0 << 0 << -1 << 0 << 1 << QByteArray("012000000");
        QTest::newRow("NT Deline: identification") << 7 << 7 << 0 << 1 << -1 << 1 << 0 << QByteArray("021000002");
        QTest::newRow("NT not answered") << 7 << 7 << 0 << 0 << -1 << -1 << -1 << QByteArray("000000000");
        // Newfoundland and Labrador shares the land field with Yukon but reads it differently:
        // here 0 gives "1", while a Yukon person with 0 in both this and the First Nation field
        // gets "0".
        QTest::newRow("NL on the land") << 5 << 5 << 0 << 0 << 0 << -1 << -1 << QByteArray("100000000");
        QTest::newRow("NL not on the land") << 5 << 5 << 0 << 0 << 1 << -1 << -1 << QByteArray("200000000");
        // The answers are filled in, so the zeros show that they are ignored for this province
        // rather than merely absent.
        QTest::newRow("Ontario: no rule") << 9 << 9 << 1 << 0 << 1 << 0 << 0 << QByteArray("000000000");
    }
    void provinceRules()
    {
        QFETCH(int, province);
        QFETCH(int, mainProvince);
        QFETCH(int, firstNation);
        QFETCH(int, ident);
        QFETCH(int, landYukonNl);
        QFETCH(int, tlicho);
        QFETCH(int, deline);
        QFETCH(QByteArray, items);
        Person a;
        a.p->setProvinceCode(province);
        // Set apart from the province code because the rules consult both, and one row makes them
        // differ.
        a.t1->setMainTaxProvince(mainProvince);
        a.t1->firstNationValue = firstNation;
        // Filled for each row, so zeros at 462 to 466 mean that the rule left the number out, not
        // that there was none to write.
        a.t1->yukonFnSettlement = QStringLiteral("11001");
        a.t1->firstNationIdent = ident;
        a.t1->aboriginalLand = landYukonNl;
        a.t1->tlichoLand = tlicho;
        a.t1->delineLand = deline;
        QCOMPARE(at(a.header(), 459, 9), items);
    }

    // Items 44 to 49: residence province, Indian Act, the fixed item 46, the
    // rural supplement, the marital change date and the donor answer.
    void closingItems_data()
    {
        // The parts are 2 + 1 + 8 + 1 + 4 + 1 = 17 bytes, which takes the header to its end at
        // 484.
        QTest::addColumn<int>("residence");
        QTest::addColumn<int>("indian");
        QTest::addColumn<int>("mainProvince");
        QTest::addColumn<int>("rural");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QDate>("changeDate");
        QTest::addColumn<double>("donations");
        QTest::addColumn<int>("consent");
        QTest::addColumn<QByteArray>("items"); // positions 468 to 484
        QTest::newRow("all set") << 9 << 1 << 1 << 1 << 1 << QDate(2024, 3, 9) << 100.0 << 0
                                 << QByteArray("ON"
                                               "1"
                                               "   00000"
                                               "1"
                                               "0309"
                                               "1");
        // A change date is present, but the changed flag is 0, so the date is written as "0000".
        // The rural answer 0 becomes "2" and the consent answer 1 becomes "2".
        QTest::newRow("rural off, no change, consent no") << 0 << 0 << 1 << 0 << 0 << QDate(2024, 3, 9) << 100.0 << 1
                                                          << QByteArray("  "
                                                                        "0"
                                                                        "   00000"
                                                                        "2"
                                                                        "0000"
                                                                        "2");
        // Each "0" has its own cause: main province 2 gets no rural item although the indicator is
        // on, the change flag has no valid date behind it, and without donations the consent
        // answer does not count.
        QTest::newRow("no supplement, no date, no gifts") << 0 << 0 << 2 << 1 << 1 << QDate() << 0.0 << 0
                                                          << QByteArray("  "
                                                                        "0"
                                                                        "   00000"
                                                                        "0"
                                                                        "0000"
                                                                        "0");
    }
    void closingItems()
    {
        QFETCH(int, residence);
        QFETCH(int, indian);
        QFETCH(int, mainProvince);
        QFETCH(int, rural);
        QFETCH(int, changed);
        QFETCH(QDate, changeDate);
        QFETCH(double, donations);
        QFETCH(int, consent);
        QFETCH(QByteArray, items);
        Person a;
        // One column feeds both province fields, so these rows say nothing about which of them an
        // item reads.
        a.p->setProvinceCode(mainProvince);
        a.t1->setMainTaxProvince(mainProvince);
        a.t1->currentResidenceProvince = residence;
        a.t1->registeredIndian = indian;
        a.t1->ruralIndicator = rural;
        a.t1->maritalChanged = changed;
        a.t1->maritalChangeDate = changeDate;
        a.t1->donationsCredit = donations;
        a.t1->donorConsent = consent;
        const QByteArray h = a.header();
        QCOMPARE(h.size(), 484);
        QCOMPARE(at(h, 468, 17), items);
    }

    void bankruptcyRounding_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QByteArray>("item");
        QTest::newRow("zero counts as 1") << 0.0 << QByteArray("000000001");
        QTest::newRow("half counts as 1") << 0.5 << QByteArray("000000001");
        // Together with the next row this fixes how halves go: -0.5 goes up to zero, which is then
        // written as 1, while -0.6 goes down to -1.
        QTest::newRow("-0.5 counts as 1") << -0.5 << QByteArray("000000001");
        // The sign takes one of the nine places, leaving eight digits, so the item keeps its
        // width.
        QTest::newRow("-0.6 rounds to -1") << -0.6 << QByteArray("-00000001");
        QTest::newRow("123.5 rounds up") << 123.5 << QByteArray("000000124");
        QTest::newRow("123.49 rounds down") << 123.49 << QByteArray("000000123");
    }
    void bankruptcyRounding()
    {
        QFETCH(double, amount);
        QFETCH(QByteArray, item);
        Person a;
        // Needed for the second amount at 395.
        a.p->setProvinceCode(3);
        // The date is what makes the return a bankruptcy; it sets the flag at 385 to "1" and lets
        // the amounts through.
        a.t1->bankruptcyDate = QDate(2024, 6, 1);
        a.t1->postBankruptNetIncome = amount;
        a.t1->postBankruptAmount2 = amount;
        const QByteArray h = a.header();
        QCOMPARE(at(h, 385, 1), QByteArray("1"));
        QCOMPARE(at(h, 386, 9), item);
        // Province 3 also writes the second amount.
        QCOMPARE(at(h, 395, 9), item);
    }

    void freeData_data()
    {
        // A plain int rather than the enum, so that a value outside the known kinds can be tried
        // as well.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QByteArray>("text");
        // An entry is the line code followed directly by the amount: 10100 and 52.75 give "10100"
        // + "52". The cents are cut, not rounded, which would have given 53.
        QTest::newRow("whole dollars cut") << 1 << 52.75 << QByteArray("1010052");
        // '&' takes the place of the minus sign. The minus is kept as the separator between
        // entries.
        QTest::newRow("whole dollars negative") << 1 << -35.0 << QByteArray("10100&35");
        // The amount is written in cents without a decimal point, so 19.99 becomes 1999.
        QTest::newRow("cents") << 2 << 19.99 << QByteArray("101001999");
        QTest::newRow("negative cents") << 2 << -19.99 << QByteArray("10100&1999");
        QTest::newRow("integer") << 3 << 7.0 << QByteArray("101007");
        // An unknown kind leaves out the line code as well, so no entry without a value appears.
        QTest::newRow("unknown kind") << 9 << 7.0 << QByteArray("");
    }
    void freeData()
    {
        QFETCH(int, kind);
        QFETCH(double, amount);
        QFETCH(QByteArray, text);
        Person a;
        NetfileLineMap lines;
        lines[10100].kind = kind;
        lines[10100].amount = amount;
        CMemoryBlock block;
        appendBarcodeFreeData(lines, block);
        QCOMPARE(block.data(), text);
    }

    void freeDataEntriesInCodeOrder()
    {
        Person a;
        NetfileLineMap lines;
        // Added before 10100 on purpose: the output must follow the line codes and not the order
        // of insertion.
        lines[12000] = {NetfileLineValue::WholeDollars, -35.0, CString()};
        lines[10100] = {NetfileLineValue::WholeDollars, 52.75, CString()};
        // A text entry uses its text as it stands and ignores the amount.
        lines[30000] = {NetfileLineValue::Text, 0.0, CString("AB")};
        CMemoryBlock block;
        appendBarcodeFreeData(lines, block);
        // The '-' stands between entries only, with none before the first or after the last.
        QCOMPARE(block.data(), QByteArray("1010052-12000&35-30000AB"));
    }

    void wholeBarcode()
    {
        Person a;
        CMemoryBlock block;
        buildT1Barcode(*a.p, block);
        // The same header bytes must open the whole barcode, so the item positions checked above
        // hold there too.
        QVERIFY(block.data().startsWith(a.header()));
        QVERIFY(block.data().endsWith("-EOD"));

        Person b;
        // Six letters but eight bytes in UTF-8. Padding by characters would make the item 32 bytes
        // and push the last name away from position 80.
        b.t1->givenName = QString::fromUtf8("Éloïse");
        CMemoryBlock nameBlock;
        buildT1Barcode(*b.p, nameBlock);
        QCOMPARE(b.header().size(), 484);
        QCOMPARE(at(b.header(), 50, 30), QByteArray("\xc3\x89lo\xc3\xafse").leftJustified(30, ' '));
        QCOMPARE(at(b.header(), 80, 3), QByteArray("Roy"));

        // This family is never given a T1, and the barcode is then completely empty, without even
        // the "-EOD" mark.
        FamilyTaxData empty{0};
        CMemoryBlock none;
        buildT1Barcode(*empty.self(), none);
        QCOMPARE(none.size(), 0);
    }

    void sfdPages()
    {
        Person a;
        QCOMPARE(countSfdBarcodePages(*a.p), 0);
        a.p->getForm(FORM_T777S, 0, true);
        // A T777S on its own counts for nothing, because the one taken off for it cancels its own
        // page.
        QCOMPARE(countSfdBarcodePages(*a.p), 0);
        a.p->getForm(FORM_T1163, 0, true);
        a.p->getForm(FORM_T776, 0, true);
        QCOMPARE(countSfdBarcodePages(*a.p), 1); // T776 and T777S, less one for the T777S
        // The forms stay in place; the bankruptcy date alone brings the count back to 0.
        a.t1->bankruptcyDate = QDate(2024, 6, 1);
        QCOMPARE(countSfdBarcodePages(*a.p), 0);
    }
};

// The class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestT1Barcode)
#include "tst_t1barcode.moc"
