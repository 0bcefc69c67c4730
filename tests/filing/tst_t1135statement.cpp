// The T1135 statement built from a return, read back inside the NETFILE
// envelope, and the T1135's own check that the filing runs first.
#include <QXmlStreamReader>
#include <QtTest>

#include "KeywordMap.h"
#include "PersonTestAccess.h"
#include "NetfileRequests.h"
#include "PreparerSettings.h"
#include "T1135Fixture.h"
#include "T1135Statement.h"
#include "T1135Validation.h"
#include "ValidationMsgGroup.h"

namespace {

// Builds the T1135 statement from fixture families and checks the text, the elements it yields
// once wrapped in a request, and the validation result for the same form. The path is a family
// from the fixture, then buildT1135Xml into a QString, then buildNetfileRequest with the keywords
// of envelopeMap, then readStatement, which flattens the parsed statement into a list that can be
// compared. initTestCase has to run first, because the software code it stores shows up in the
// expected opening below. The validation tests skip the envelope and look at the message groups
// directly.
const char kStart[] = "<t1135:ForeignIncomeVerificationStatement>\r\n"
                      "<t1135:SoftwareID>097M</t1135:SoftwareID>\r\n"
                      "<t1135:SoftwareRevisionDate>2025-04-23</t1135:SoftwareRevisionDate>\r\n";
// Used with endsWith, so it also proves that nothing follows the statement, not even a blank line.
const char kEnd[] = "</t1135:CertificationDetail></t1135:ForeignIncomeVerificationStatement>\r\n";

// The values are constant, so requests differ only in the statement placed in them. The sin entry
// is the number the ordinary fixture family shows in its statement, 046454286.
KeywordMap envelopeMap()
{
    KeywordMap map;
    map.set("sin", "046454286");
    map.set("bod", "1980-05-01");
    map.set("agreement", "1");
    map.set("firsttime", "0");
    map.set("origip", "0.0.0.0");
    return map;
}

// Every element of the statement in document order ("name=text" for the
// leaves), read from the whole request.
struct Reading
{
    // An element without text is listed by its bare name, so a parent and an empty leaf look alike
    // here; only the entries that follow tell them apart.
    QStringList elements;
    // Stays empty when the whole request parsed. Check it before elements, since a parse error
    // leaves a partial list.
    QString error;
};

// Works one element behind the reader: a start tag is held in pending until its text, a child or
// its end tag shows what it is. For <a><b>x</b></a>, the start of b pushes "a", the text turns
// pending into "b=x", the end of b pushes that, and the end of a finds nothing left to push.
Reading readStatement(const std::string &request)
{
    Reading r;
    QXmlStreamReader xml(QByteArray::fromStdString(request));
    // True only between the statement's own start and end tags, which keeps the envelope's
    // elements out of the list.
    bool inside = false;
    QString pending;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.qualifiedName() == QLatin1String("t1135:ForeignIncomeVerificationStatement"))
                inside = true;
            if (inside) {
                // A held name at this point belongs to a parent. Pushing it before the child is
                // what gives document order.
                if (!pending.isEmpty())
                    r.elements << pending;
                pending = xml.qualifiedName().toString();
            }
        } else if (xml.isCharacters() && inside && !pending.isEmpty() && !xml.isWhitespace()) {
            // One '=' is added for each text token, so the expected "name=text" relies on the
            // reader giving a leaf's text, entities included, as a single token. Whitespace tokens
            // are passed over, so line ends between tags never become text.
            pending += QLatin1Char('=') + xml.text().toString();
        } else if (xml.isEndElement() && inside) {
            // Empty when a parent closes, since its name was pushed when its first child started.
            if (!pending.isEmpty())
                r.elements << pending;
            pending.clear();
            // Tested after the push above, so that a last held name is not lost when the statement
            // closes.
            if (xml.qualifiedName() == QLatin1String("t1135:ForeignIncomeVerificationStatement"))
                inside = false;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends normally on malformed input and
    // only this tells the two cases apart.
    if (xml.hasError())
        r.error = xml.errorString();
    return r;
}

} // namespace

class TestT1135Statement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PreparerSettings s;
        // Becomes the "097" of SoftwareID 097M in kStart. The settings are shared by the whole
        // process, so the tests below all build with this code.
        s.NetfileSoftwareCode = QStringLiteral("097");
        PreparerSettings::setCurrent(s);
    }

    void frameAndLineEnds()
    {
        // QCOMPARE and QVERIFY return from the function on failure; the scoped pointer frees the
        // family on that path too.
        QScopedPointer<FamilyTaxData> f(t1135fixture::makeFamily());
        QString xml;
        QCOMPARE(buildT1135Xml(*f, xml), 0);
        // The carriage returns are made visible in the failure message only; left() returns a
        // copy, so xml keeps its line ends.
        QVERIFY2(xml.startsWith(QLatin1String(kStart)), qPrintable(xml.left(200).replace("\r", "<CR>")));
        QVERIFY2(xml.endsWith(QLatin1String(kEnd)), qPrintable(xml.right(200)));
        // Every line of the templates and the body ends in CR LF.
        QCOMPARE(xml.count(QLatin1Char('\n')), xml.count(QLatin1String("\r\n")));
    }

    // Inside the envelope the statement is well-formed, its elements come in
    // the agency's order, and texts with markup characters read back as typed.
    void readsBackInsideTheEnvelope()
    {
        // Holds an apostrophe, an ampersand and both angle brackets. Unescaped, the ampersand or
        // the "<" would break the parse, and a double escape would read back as different text.
        const QString last = QStringLiteral("O'Brien & <Co>");
        QScopedPointer<FamilyTaxData> f(t1135fixture::makeFamily(true, QStringLiteral("Jane"), last));
        TaxData_T1135New *t = t1135fixture::t1135Of(f.data());
        t->amended = 1;
        t->selfEmploymentCode = 1;
        t->telephone = QStringLiteral("902-555-0101");
        t->certificationDate = QDate(2025, 3, 14);
        // Chosen to show that amounts get two decimals: 75000.5 becomes 75000.50, 1234.0 becomes
        // 1234.00, and -20.25 keeps its sign. The maximum cost is left at the fixture's value,
        // listed below as 80000.00.
        t->yearEndCost = 75000.5;
        t->income = 1234.0;
        t->gainLoss = -20.25;
        t->preparerName = QStringLiteral("Tax & Co");
        QString xml;
        QCOMPARE(buildT1135Xml(*f, xml), 0);

        std::string request;
        QCOMPARE(buildNetfileRequest(false, envelopeMap(), xml.toStdString(), request), 0);
        const Reading r = readStatement(request);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        // Expected twice, once under the taxpayer and once under the certifier, because both names
        // come from the same person.
        const QString name = QStringLiteral("t1135:FamilyName=") + last;
        // Comparing the complete list catches a missing, extra or moved element alike.
        // PreparerAddress comes last and bare: it has neither text nor child elements in this
        // return.
        QCOMPARE(r.elements, QStringList({"t1135:ForeignIncomeVerificationStatement",
                                          "t1135:SoftwareID=097M",
                                          "t1135:SoftwareRevisionDate=2025-04-23",
                                          "t1135:FunctionalCurrencyCode=CAD",
                                          "t1135:AmendedReturnIndicator=1",
                                          "t1135:TaxpayerIdentification",
                                          "t1135:IndividualTaxpayer",
                                          "t1135:TaxpayerName",
                                          "t1135:GivenName=Jane",
                                          name,
                                          "ccms:SocialInsuranceNumber=046454286",
                                          "t1135:IndividualSelfEmploymentCode=1",
                                          "t1135:TaxpayerAddress",
                                          "t1135:AddressStreetText=12 Harbour Road",
                                          "t1135:AddressMunicipalityName=Dover",
                                          "t1135:GlobalProvinceTerritoryStateCode=NS",
                                          "t1135:GlobalPostalZipCode=B0J 1A0",
                                          "t1135:CountryCode=CAN",
                                          "t1135:TaxationYearData",
                                          "t1135:TaxationYearStartDate=2024-01-01",
                                          "t1135:TaxationYearEndDate=2024-12-31",
                                          "t1135:ForeignPropertyReport",
                                          "t1135:ReportingMethodCode=1",
                                          "t1135:MaximumCostAmount=80000.00",
                                          "t1135:YearEndCostAmount=75000.50",
                                          "t1135:IncomeAmount=1234.00",
                                          "t1135:GainLossAmount=-20.25",
                                          "t1135:CertificationDetail",
                                          "t1135:CertifierName",
                                          "t1135:TaxpayerName",
                                          "t1135:GivenName=Jane",
                                          name,
                                          "t1135:CertifierPhoneNumber=902-555-0101",
                                          "t1135:CertificationDate=2025-03-14",
                                          "t1135:PreparerName=Tax & Co",
                                          "t1135:PreparerAddress"}));
    }

    // A name holding U+0000 or U+0001: the character is dropped, and the
    // statement keeps everything after it (S.I.N., address, tax year), inside
    // a request that parses.
    void controlCharacterInName_data()
    {
        QTest::addColumn<ushort>("control");
        QTest::newRow("U+0000") << ushort(0);
        QTest::newRow("U+0001") << ushort(1);
    }
    void controlCharacterInName()
    {
        QFETCH(ushort, control);
        // Made from a QChar so that U+0000 gives a string of length one. A C string literal would
        // end at that character and leave nothing to insert.
        const QString c(QChar{control});
        QScopedPointer<FamilyTaxData> f(t1135fixture::makeFamily(true, "Ja" + c + "ne", "Do" + c + "e"));
        QString xml;
        QCOMPARE(buildT1135Xml(*f, xml), 0);
        QVERIFY(!xml.contains(c));
        std::string request;
        QCOMPARE(buildNetfileRequest(false, envelopeMap(), xml.toStdString(), request), 0);
        const Reading r = readStatement(request);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        // Looks for single entries because the order is checked by the test above. The S.I.N.,
        // address and tax year come after the name, so finding them shows that the text was not
        // cut off at U+0000.
        for (const char *expected :
             {"t1135:GivenName=Jane", "t1135:FamilyName=Doe", "ccms:SocialInsuranceNumber=046454286",
              "t1135:AddressStreetText=12 Harbour Road", "t1135:AddressMunicipalityName=Dover",
              "t1135:TaxationYearStartDate=2024-01-01", "t1135:TaxationYearEndDate=2024-12-31"})
            QVERIFY2(r.elements.contains(QLatin1String(expected)), expected);
    }

    void refusedWithoutOneT1135_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no T1135") << 0;
        QTest::newRow("two T1135s") << 2;
    }
    void refusedWithoutOneT1135()
    {
        QFETCH(int, count);
        // The fixture adds at most one T1135, so the second one has to be added separately.
        QScopedPointer<FamilyTaxData> f(t1135fixture::makeFamily(count > 0));
        if (count == 2)
            QVERIFY(PersonTestAccess::addFormInstance(*f->self(), FORM_T1135));
        QString xml;
        // A refusal is a return value of -100 with the output left empty, for no form and for two
        // forms alike.
        QCOMPARE(buildT1135Xml(*f, xml), -100);
        QVERIFY(xml.isEmpty());
    }

    // A section 216 return has no T1: the statement comes from the T1135.
    void section216Return()
    {
        QScopedPointer<FamilyTaxData> f(t1135fixture::makeSection216Family());
        QString xml;
        QCOMPARE(buildT1135Xml(*f, xml), 0);
        // This number differs from the 046454286 of the ordinary fixture family, so it can only
        // come from the section 216 one.
        QVERIFY(xml.contains(QLatin1String("<ccms:SocialInsuranceNumber>527000145</ccms:SocialInsuranceNumber>")));
        QVERIFY(xml.endsWith(QLatin1String(kEnd)));
    }

    // rows: what is changed, the check's result, the messages of the group
    // (none: no group).
    void ownCheck_data()
    {
        // A key for the if chain in ownCheck. The empty text matches no branch and leaves the
        // fixture's form as it is.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("result");
        // Counts the notice as well, while result does not: two missing texts give result 2 and 3
        // messages. A value of -1 means that no group may be added at all.
        QTest::addColumn<int>("messages");
        QTest::newRow("clean, cost under the limit: notice only") << "" << 0 << 1;
        QTest::newRow("cost above the limit: nothing") << "cost" << 0 << -1;
        // The notice includes the limit itself: 100000.00 still brings it, 100000.01 does not.
        QTest::newRow("cost exactly the limit: notice") << "limit" << 0 << 1;
        QTest::newRow("no address, no city") << "address" << 2 << 3;
        QTest::newRow("short SIN") << "sin" << 1 << 2;
        QTest::newRow("no T1135") << "none" << 0 << -1;
        // Zero or two forms pass this check silently, although buildT1135Xml refuses both with
        // -100.
        QTest::newRow("two T1135s") << "two" << 0 << -1;
    }
    void ownCheck()
    {
        QFETCH(QString, change);
        QFETCH(int, result);
        QFETCH(int, messages);
        QScopedPointer<FamilyTaxData> f(t1135fixture::makeFamily(change != "none"));
        // There is no form to change in the "none" row, and no branch below matches that key, so t
        // is not used then.
        TaxData_T1135New *t = t1135fixture::t1135Of(f.data());
        // The address row uses two blanks rather than empty text, so blanks must count as missing.
        // The SIN row drops the last digit of 046454286, leaving eight.
        if (change == "cost")
            t->maxCost = 100000.01;
        else if (change == "limit")
            t->maxCost = 100000.0;
        else if (change == "address")
            t->address = t->city = QStringLiteral("  ");
        else if (change == "sin")
            t->sin = QStringLiteral("04645428");
        else if (change == "two")
            PersonTestAccess::addFormInstance(*f->self(), FORM_T1135);

        ValidationMsgList groups;
        QCOMPARE(validateT1135Form(*f, 2, groups), result);
        if (messages < 0) {
            QVERIFY(groups.isEmpty());
        } else {
            // Comes before the groups[0] lines, which would index an empty list if no group had
            // been added.
            QCOMPARE(groups.size(), 1);
            QCOMPARE(groups[0]->kind, qint32(VALMSG_FORM));
            QCOMPARE(groups[0]->type, qint32(FORM_T1135));
            QCOMPARE(groups[0]->messages.size(), messages);
        }
        // The list holds pointers, so letting it go out of scope would not free the groups.
        deleteValidationGroups(groups);
    }
};

// No GUI application is needed here. The moc include after it is required because the Q_OBJECT
// class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestT1135Statement)
#include "tst_t1135statement.moc"
