// The SOAP requests of the filing services: envelopes about a document cut
// out of a larger text, optional lines, and the masking of secrets in traces.
#include <QtTest>
#include <tinyxml.h>

#include "BwXml.h"
#include "KeywordMap.h"
#include "NetfileRequests.h"
#include "TemplateFiller.h"

namespace {

const std::string kT1 = "<t1:T1Return xmlns:t1=\"urn:t1\" v=\"1\"><t1:Id>first</t1:Id></t1:T1Return>";
const std::string kT1135 = "<t1135:ForeignIncomeVerificationStatement xmlns:t1135=\"urn:t1135\">\r\n"
                           "  <t1135:Amount>1&amp;2</t1135:Amount>\r\n</t1135:ForeignIncomeVerificationStatement>";

QString nsUri(const char *path)
{
    return QStringLiteral("http://") + QString::fromUtf8(kAgencyXmlNamespaceHost) + QString::fromUtf8(path);
}

// Names of the child elements, in order.
QStringList childNames(const TiXmlElement *parent)
{
    QStringList out;
    for (const TiXmlElement *e = parent ? parent->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
        out.append(QString::fromUtf8(e->Value()));
    return out;
}

KeywordMap netfileMap()
{
    KeywordMap map;
    for (const auto &kv : QList<QPair<QString, QString>>{{"sin", "046454286"},
                                                         {"bod", "1980-05-01"},
                                                         {"agreement", "1"},
                                                         {"firsttime", "1"},
                                                         {"testcaseID", "12"},
                                                         {"origip", "0.0.0.0"},
                                                         {"accesscode", "AB12CD34"},
                                                         {"givenname", "Ann"},
                                                         {"secondname", "X"},
                                                         {"familyname", "O'Brien & Sons"}})
        map.set(kv.first, kv.second);
    return map;
}

KeywordMap efileMap()
{
    KeywordMap map;
    for (const auto &kv : QList<QPair<QString, QString>>{{"efilerID", "E1234"},
                                                         {"efpasd", "s3cr<t"},
                                                         {"dcn", "D123"},
                                                         {"testcaseID", "3"},
                                                         {"firsttime", "1"},
                                                         {"givenname", "Ann"},
                                                         {"secondname", "X"},
                                                         {"familyname", "Roy"},
                                                         {"discounterRegNum", "DR77"},
                                                         {"preparerRepresent", "1"},
                                                         {"preparerRepresentExpDate", "2026-01-31"},
                                                         {"ENOAFlag", "1"},
                                                         {"precntctcode", "2"},
                                                         {"postcntctcode", "3"},
                                                         {"esigned_needed", " "},
                                                         {"esigned", "1"},
                                                         {"esigndate", "2025-03-04"},
                                                         {"esigntime", "09:05:07"},
                                                         {"rc71_needed", " "},
                                                         {"rc71signed", "1"},
                                                         {"rc71signdate", "2025-03-05"},
                                                         {"rc71signtime", "14:30:00"},
                                                         {"repID", "R9"},
                                                         {"origip", "0.0.0.0"}})
        map.set(kv.first, kv.second);
    return map;
}

} // namespace

class TestNetfileRequests : public QObject
{
    Q_OBJECT

    // Parses the request; fails the test when it is not well-formed.
    static bool parse(const std::string &request, TiXmlDocument &doc)
    {
        doc.Parse(request.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (doc.Error())
            qWarning("not well-formed: %s\n%s", doc.ErrorDesc(), request.c_str());
        return !doc.Error() && doc.RootElement();
    }

private slots:
    void netfileShape()
    {
        std::string request;
        QCOMPARE(buildNetfileRequest(true, netfileMap(), "<doc>" + kT1 + "</doc>", request), 0);
        QVERIFY(request.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0) == 0);
        TiXmlDocument doc;
        QVERIFY(parse(request, doc));
        TiXmlElement *root = doc.RootElement();
        QCOMPARE(QByteArray(root->Value()), QByteArray("soapenv:Envelope"));
        TiXmlElement *req = MyTiXmlHandle(root)
                                .FirstChildElement("soapenv:Body")
                                .FirstChildElement("t1rq:FileReturnRequest")
                                .ToElement();
        QVERIFY(req);
        QCOMPARE(QString::fromUtf8(req->Attribute("xmlns:t1rq")), nsUri("/xmlns/t1rq/request/1-0-0"));
        QCOMPARE(QString::fromUtf8(req->Attribute("xmlns:t1135")), nsUri("/xmlns/t1135/2021/1-0-0"));
        QCOMPARE(childNames(req),
                 QStringList({"tp:TaxpayerSocialInsuranceNumber", "tp:TaxpayerBirthDate", "tp:TaxYear",
                              "t1rq:AgreementIndicator", "comm:FirstTimeFilerIndicator", "comm:TestCaseIdentifier",
                              "comm:OriginatingIP", "t1rq:NetfileAccessCode", "t1rq:TaxReturnForm", "comm:GivenName",
                              "t1rq:SecondName", "comm:FamilyName"}));
        QCOMPARE(QByteArray(getElementSubEleStringText(req, "tp:TaxYear")), QByteArray("2024"));
        QCOMPARE(QByteArray(getElementSubEleStringText(req, "t1rq:NetfileAccessCode")), QByteArray("AB12CD34"));
        // A value with XML's special characters arrives as it was.
        QCOMPARE(QByteArray(getElementSubEleStringText(req, "comm:FamilyName")), QByteArray("O'Brien & Sons"));
        // The document stands unchanged inside the form element.
        QVERIFY(request.find("<t1rq:TaxReturnForm>\n" + kT1 + "</t1rq:TaxReturnForm>\n") != std::string::npos);
    }

    void efileShape()
    {
        std::string request;
        QCOMPARE(buildEfileRequest(true, efileMap(), kT1, request), 0);
        TiXmlDocument doc;
        QVERIFY(parse(request, doc));
        TiXmlElement *req = MyTiXmlHandle(doc.RootElement())
                                .FirstChildElement("soapenv:Body")
                                .FirstChildElement("t1rq:EfileReturnRequest")
                                .ToElement();
        QVERIFY(req);
        QCOMPARE(QString::fromUtf8(req->Attribute("xmlns:t1rq")), nsUri("/xmlns/t1rq/efilerequest/1-0-0"));
        QCOMPARE(QString::fromUtf8(req->Attribute("xsi:schemaLocation")),
                 nsUri("/xmlns/t1rq/efilerequest/1-0-0") + " t1wsefilerequest.xsd");
        QCOMPARE(childNames(req),
                 QStringList({"ef:TransmitterEfilerNumber", "ef:PasswordID", "tp:TaxYear", "ef:EfileData",
                              "comm:FirstTimeFilerIndicator", "comm:TestCaseIdentifier", "comm:OriginatingIP",
                              "t1rq:TaxReturnForm", "comm:GivenName", "t1rq:SecondName", "comm:FamilyName"}));
        TiXmlElement *data = req->FirstChildElement("ef:EfileData");
        QCOMPARE(
            childNames(data),
            QStringList({"ef:PasswordID", "ef:DocumentControlNumber", "ef:DiscounterRegistrationNumber",
                         "ef:TaxPreparerAuthorizationIndicator", "ef:TaxPreparerAuthorizationExpiryDate",
                         "ef:EfilerNOARetrievalAuthorizationIndicator", "ef:TaxPreparerPreAssessmentReviewContactCode",
                         "ef:TaxPreparerPostAssessmentReviewContactCode", "ef:T183ElectronicSignatureData",
                         "ef:RC71ElectronicSignatureData", "ef:RepresentativeID"}));
        QCOMPARE(childNames(data->FirstChildElement("ef:DocumentControlNumber")),
                 QStringList({"ef:TaxPreparerEfilerNumber", "ef:TaxPreparerReturnControlNumber"}));
        QCOMPARE(childNames(data->FirstChildElement("ef:T183ElectronicSignatureData")),
                 QStringList({"ef:T183ElectronicSignatureIndicator", "ef:T183ElectronicSignatureDate",
                              "ef:T183ElectronicSignatureTime"}));
        QCOMPARE(childNames(data->FirstChildElement("ef:RC71ElectronicSignatureData")),
                 QStringList({"ef:RC71ElectronicSignatureIndicator", "ef:RC71ElectronicSignatureDate",
                              "ef:RC71ElectronicSignatureTime"}));
        QCOMPARE(QByteArray(getElementSubEleStringText(data, "ef:PasswordID")), QByteArray("s3cr<t"));
    }

    void representativeShapes()
    {
        KeywordMap map;
        map.set("efilerid", "E1234");
        map.set("password", "pw&1");
        map.set("taxyear", "2024");
        map.set("softwarecode", "097");
        map.set("revdate", "2025-04-23");
        map.set("sin", "046454286");

        CString request;
        QCOMPARE(buildRepresentativeRequest(true, map, "<T1013Form><A>1</A></T1013Form>", request), 0);
        QVERIFY(request.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
        QVERIFY(request.contains("<type>2024</type><file><T1013Form><A>1</A></T1013Form></file>\n"));
        TiXmlDocument doc;
        QVERIFY(parse(request.toStdString(), doc));
        QCOMPARE(childNames(doc.RootElement()), QStringList({"soap-env:Header", "soap-env:Body"}));
        TiXmlElement *token = MyTiXmlHandle(doc.RootElement())
                                  .FirstChildElement("soap-env:Header")
                                  .FirstChildElement("wsse:Security")
                                  .FirstChildElement("wsse:UsernameToken")
                                  .ToElement();
        QCOMPARE(childNames(token), QStringList({"wsse:Username", "wsse:Password"}));
        QCOMPARE(QByteArray(getElementSubEleStringText(token, "wsse:Password")), QByteArray("pw&1"));
        TiXmlElement *tris = MyTiXmlHandle(doc.RootElement())
                                 .FirstChildElement("soap-env:Body")
                                 .FirstChildElement("tris:Request")
                                 .ToElement();
        QVERIFY(tris);
        QCOMPARE(QByteArray(tris->Attribute("xsi:type")), QByteArray("tris:Request"));
        QCOMPARE(QByteArray(tris->Attribute("xmlns:xsi")), QByteArray("http://www.w3.org/2001/XMLSchema"));
        QCOMPARE(childNames(tris), QStringList({"type", "file"}));

        request.clear();
        QCOMPARE(buildRepresentativeRequest(false, map, "<pad:Agreement>x</pad:Agreement>", request), 0);
        QVERIFY(!request.startsWith("<?xml"));
        QVERIFY(request.contains("</padrq:TaxpayerSocialInsuranceNumber>\n\n<pad:Agreement>x</pad:Agreement>"));
        TiXmlDocument padDoc;
        QVERIFY(parse(request.toStdString(), padDoc));
        TiXmlElement *pad = MyTiXmlHandle(padDoc.RootElement())
                                .FirstChildElement("soap-env:Body")
                                .FirstChildElement("padrq:PadCreateRequest")
                                .ToElement();
        QCOMPARE(QString::fromUtf8(padDoc.RootElement()->Attribute("xmlns")), nsUri("/xmlns/padrq/request/1-0-0"));
        QCOMPARE(childNames(pad),
                 QStringList({"padrq:TransmitterEfilerNumber", "padrq:PasswordIdentifier", "padrq:SoftwareIdentifier",
                              "padrq:SoftwareRevisionDate", "padrq:TaxpayerSocialInsuranceNumber", "pad:Agreement"}));
    }

    void termsRequest()
    {
        initNetTemplates();
        KeywordMap map;
        map.set("termrequestkw", "RefileTermsAndConditionsRequest");
        std::string request;
        QCOMPARE(processTemplatePartInString(request, CString(":/net/net/nwsreq.xmt"), map, 1), 0);
        QCOMPARE(QByteArray::fromStdString(request).count('\n') <= 2, true);
        TiXmlDocument doc;
        QVERIFY(parse(request, doc));
        QCOMPARE(QString::fromUtf8(doc.RootElement()->Attribute("xmlns")), nsUri("/xmlns/t1rq/request/1-0-0"));
        QCOMPARE(childNames(doc.RootElement()->FirstChildElement("soapenv:Body")),
                 QStringList({"t1rq:RefileTermsAndConditionsRequest"}));
    }

    void cut_data()
    {
        QTest::addColumn<bool>("t1Return");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("body"); // what travels in the form element

        const QByteArray t1(kT1.c_str());
        const QByteArray t1135(kT1135.c_str());
        QTest::newRow("T1 inside a larger text") << true << "<?xml?><x>" + t1 + "</x>" << 0 << t1;
        QTest::newRow("two T1 returns wrap the first")
            << true << t1 + "<t1:T1Return><t1:Id>second</t1:Id></t1:T1Return>" << 0 << t1;
        QTest::newRow("closing tag before the start")
            << true << QByteArray("</t1:T1Return><t1:T1Return>") << -1 << QByteArray();
        QTest::newRow("no T1 start") << true << QByteArray("<x/></t1:T1Return>") << -1 << QByteArray();
        QTest::newRow("no T1 end") << true << QByteArray("<t1:T1Return>") << -1 << QByteArray();
        QTest::newRow("T1135 statement unchanged") << false << "<?xml version=\"1.0\"?>\r\n" + t1135 + "\r\n"
                                                   << 0 << t1135;
        QTest::newRow("T1135 without closing tag")
            << false << QByteArray("<t1135:ForeignIncomeVerificationStatement><a/>") << -1 << QByteArray();
        QTest::newRow("T1135 wanted, T1 given") << false << t1 << -1 << QByteArray();
    }

    void cut()
    {
        QFETCH(bool, t1Return);
        QFETCH(QByteArray, xml);
        QFETCH(int, code);
        QFETCH(QByteArray, body);
        for (bool efile : {false, true}) {
            std::string request = "old";
            const int rc = efile ? buildEfileRequest(t1Return, efileMap(), xml.toStdString(), request)
                                 : buildNetfileRequest(t1Return, netfileMap(), xml.toStdString(), request);
            QCOMPARE(rc, code);
            if (code != 0)
                continue;
            TiXmlDocument doc;
            QVERIFY(parse(request, doc));
            const std::string open = "<t1rq:TaxReturnForm>\n";
            const size_t at = request.find(open);
            QVERIFY(at != std::string::npos);
            const size_t end = request.find("</t1rq:TaxReturnForm>");
            QCOMPARE(QByteArray::fromStdString(request.substr(at + open.size(), end - at - open.size())), body);
        }
    }

    void optionalLines_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // null: removed from the map
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("present");

        QTest::newRow("access code set") << "accesscode"
                                         << "AB12CD34"
                                         << "t1rq:NetfileAccessCode" << true;
        QTest::newRow("access code empty") << "accesscode"
                                           << ""
                                           << "t1rq:NetfileAccessCode" << false;
        QTest::newRow("no access code") << "accesscode" << QString() << "t1rq:NetfileAccessCode" << false;
        QTest::newRow("no test case") << "testcaseID" << QString() << "comm:TestCaseIdentifier" << false;
        QTest::newRow("no given name") << "givenname" << QString() << "comm:GivenName" << false;
        QTest::newRow("empty family name") << "familyname"
                                           << ""
                                           << "comm:FamilyName" << false;
    }

    void optionalLines()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, element);
        QFETCH(bool, present);
        KeywordMap map = netfileMap();
        if (value.isNull())
            map.remove(key);
        else
            map.set(key, value);
        std::string request;
        QCOMPARE(buildNetfileRequest(true, map, kT1, request), 0);
        TiXmlDocument doc;
        QVERIFY(parse(request, doc));
        QCOMPARE(request.find(element.toStdString()) != std::string::npos, present);
    }

    void signatureBlocks_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("esigned_needed unset drops the T183 block")
            << QStringList{"esigned_needed", "esigned", "esigndate", "esigntime"}
            << QStringList{"ef:T183ElectronicSignature"} << QStringList{"ef:RC71ElectronicSignatureData"};
        QTest::newRow("unsigned T183 keeps block and indicator")
            << QStringList{"esigndate", "esigntime"}
            << QStringList{"ef:T183ElectronicSignatureDate", "ef:T183ElectronicSignatureTime"}
            << QStringList{"ef:T183ElectronicSignatureData", "ef:T183ElectronicSignatureIndicator"};
        QTest::newRow("no RC71 block") << QStringList{"rc71_needed", "rc71signed", "rc71signdate", "rc71signtime"}
                                       << QStringList{"ef:RC71ElectronicSignature"}
                                       << QStringList{"ef:T183ElectronicSignatureData"};
        QTest::newRow("no representative, no discounter")
            << QStringList{"repID", "discounterRegNum"}
            << QStringList{"ef:RepresentativeID", "ef:DiscounterRegistrationNumber"}
            << QStringList{"ef:EfilerNOARetrievalAuthorizationIndicator"};
    }

    void signatureBlocks()
    {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, kept);
        KeywordMap map = efileMap();
        for (const QString &k : removed)
            map.remove(k);
        std::string request;
        QCOMPARE(buildEfileRequest(true, map, kT1, request), 0);
        TiXmlDocument doc;
        QVERIFY(parse(request, doc));
        for (const QString &a : absent)
            QVERIFY2(request.find(a.toStdString()) == std::string::npos, qPrintable(a));
        for (const QString &k : kept)
            QVERIFY2(request.find(k.toStdString()) != std::string::npos, qPrintable(k));
    }

    // An EFILE map without a T183 leaves required elements empty, still well-formed.
    void missingPlainEntriesStayEmpty()
    {
        KeywordMap map;
        map.set("efilerID", "E1");
        std::string request;
        QCOMPARE(buildEfileRequest(true, map, kT1, request), 0);
        TiXmlDocument doc;
        QVERIFY(parse(request, doc));
        QVERIFY(request.find("<ef:EfilerNOARetrievalAuthorizationIndicator></ef:EfilerNOARetrievalAuthorization"
                             "Indicator>")
                != std::string::npos);
    }

    void masking()
    {
        std::string netfile;
        QCOMPARE(buildNetfileRequest(true, netfileMap(), kT1, netfile), 0);
        std::string efile;
        QCOMPARE(buildEfileRequest(true, efileMap(), kT1, efile), 0);
        KeywordMap rep;
        rep.set("password", "pw&1");
        CString t1013;
        QCOMPARE(buildRepresentativeRequest(true, rep, "<f/>", t1013), 0);
        CString pad;
        QCOMPARE(buildRepresentativeRequest(false, rep, "<f/>", pad), 0);

        const std::string maskedNetfile = maskFilingSecrets(netfile);
        QVERIFY(maskedNetfile.find("<t1rq:NetfileAccessCode>********</t1rq:NetfileAccessCode>") != std::string::npos);
        QVERIFY(maskedNetfile.find("AB12CD34") == std::string::npos);
        // Nothing else changes.
        QCOMPARE(maskedNetfile.size(), netfile.size() - std::string("AB12CD34").size() + 8);

        const std::string maskedEfile = maskFilingSecrets(efile);
        QCOMPARE(QByteArray::fromStdString(maskedEfile).count("<ef:PasswordID>********</ef:PasswordID>"), 2);
        QVERIFY(maskedEfile.find("s3cr") == std::string::npos);

        const QString maskedT1013 = maskFilingSecrets(QString(t1013));
        QVERIFY(maskedT1013.contains("<wsse:Password>********</wsse:Password>"));
        QVERIFY(!maskedT1013.contains("pw&amp;1"));
        const QString maskedPad = maskFilingSecrets(QString(pad));
        QVERIFY(maskedPad.contains("<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier>"));
        QVERIFY(!maskedPad.contains("pw&amp;1"));

        // Attributes and a line break inside the element are masked too;
        // similar names are left alone.
        QCOMPARE(
            maskFilingSecrets(QStringLiteral("<wsse:Password Type=\"t\">a\nb</wsse:Password>"
                                             "<wsse:PasswordX>k</wsse:PasswordX>")),
            QStringLiteral("<wsse:Password Type=\"t\">********</wsse:Password><wsse:PasswordX>k</wsse:PasswordX>"));
    }
};

QTEST_GUILESS_MAIN(TestNetfileRequests)
#include "tst_netfilerequests.moc"
