#include <QtTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "CT1AppConfig.h"

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    void readerKeepsValuesVerbatim()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("gr_path.ini");
        writeFile(path, "\xEF\xBB\xBF"
                        "; a comment line\r\n"
                        "[Paths]\r\n"
                        "\r\n"
                        "JAVACLASSPATH = C:\\wf\\bin\\itext13.jar;C:\\wf\\bin\\mr.jar\r\n"
                        "netfileserver=host.example, with comma\r\n"
                        "  PDFPATH =  \\\\server\\share\\pdf\\  \r\n"
                        "TDDDataFile=a=b\r\n"
                        "JVMPATH=/opt/j\xC3\xA9vm\r\n"
                        "FullLog = maybe\r\n"
                        "PrintHeader = off\r\n"
                        "allow2nd=Yes\r\n"
                        "# another comment\r\n"
                        "NotAKey=1\r\n"
                        "MODEDEBUG=TRUE");
        CT1AppConfig c;
        c.FullLog = true; // a bad flag value must leave it as it was
        c.readConfigFile(path.toUtf8());
        QCOMPARE(QString(c.JAVACLASSPATH), QString("C:\\wf\\bin\\itext13.jar;C:\\wf\\bin\\mr.jar"));
        QCOMPARE(QString(c.NETFILESERVER), QString("host.example, with comma"));
        QCOMPARE(QString(c.PDFPATH), QString("\\\\server\\share\\pdf\\"));
        QCOMPARE(QString(c.TDDDataFile), QString("a=b"));
        QCOMPARE(QString(c.JVMPATH), QString::fromUtf8("/opt/j\xC3\xA9vm"));
        QCOMPARE(c.FullLog, true);
        QCOMPARE(c.PrintHeader, false);
        QCOMPARE(c.Allow2nd, true);
        QCOMPARE(c.MODEDEBUG, true); // last line without a line end
    }

    void flagSpellings_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("initial");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("1") << false << true;
        QTest::newRow("0") << QByteArray("0") << true << false;
        QTest::newRow("true") << QByteArray("True") << false << true;
        QTest::newRow("false") << QByteArray("FALSE") << true << false;
        QTest::newRow("yes") << QByteArray("yes") << false << true;
        QTest::newRow("no") << QByteArray("No") << true << false;
        QTest::newRow("on") << QByteArray("ON") << false << true;
        QTest::newRow("off") << QByteArray("off") << true << false;
        QTest::newRow("2 keeps true") << QByteArray("2") << true << true;
        QTest::newRow("2 keeps false") << QByteArray("2") << false << false;
        QTest::newRow("empty keeps") << QByteArray("") << true << true;
        QTest::newRow("y keeps") << QByteArray("y") << false << false;
    }
    void flagSpellings()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, initial);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        writeFile(dir.filePath("gr_path.ini"), "EnableGenPrint=" + value + "\n");
        CT1AppConfig c;
        c.EnableGenPrint = initial;
        c.readConfigFile(dir.filePath("gr_path.ini"));
        QCOMPARE(c.EnableGenPrint, expected);
    }

    // The start-up reads the run folder's file first, then the program
    // folder's, so the program folder's value wins; a key only in the first
    // file survives the second read.
    void programFolderFileOverridesRunFolderFile()
    {
        QTemporaryDir run, prog;
        writeFile(run.filePath("gr_path.ini"), "JVMPATH=/run/jvm\nJAVAPROJPATH=/run/proj\nFullLog=1\n");
        writeFile(prog.filePath("gr_path.ini"), "jvmpath=/prog/jvm\nFullLog=0\n");
        CT1AppConfig c;
        c.setDefaultPaths("/opt/wf/bin", "/home/u/Documents/wrenfold_special/2024");
        c.readConfigFile(run.filePath("gr_path.ini").toUtf8());
        c.readConfigFile(prog.filePath("gr_path.ini").toUtf8());
        c.setServiceDefaults();
        QCOMPARE(QString(c.JVMPATH), QString("/prog/jvm"));
        QCOMPARE(QString(c.JAVAPROJPATH), QString("/run/proj"));
        QCOMPARE(c.FullLog, false);
    }

    void missingFileChangesNothing()
    {
        CT1AppConfig c;
        c.readConfigFile(QByteArray("/nonexistent/gr_path.ini"));
        QCOMPARE(QString(c.LeftPaneSize), QString("270"));
        QCOMPARE(c.PrintHeader, true);
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // No file, edition 2, testing mode off, program in /opt/wf/bin.
        QTest::newRow("NetfileSoftwareCode") << "NetfileSoftwareCode"
                                             << "097";
        QTest::newRow("NetfileSoftwareDate") << "NetfileSoftwareDate"
                                             << "2025-04-23";
        QTest::newRow("EfileSoftwareCode") << "EfileSoftwareCode"
                                           << "097";
        QTest::newRow("EfileSoftwareDate") << "EfileSoftwareDate"
                                           << "2025-04-23";
        QTest::newRow("EOLSERVER") << "EOLSERVER"
                                   << "";
        QTest::newRow("NETFILESERVER") << "NETFILESERVER"
                                       << "";
        QTest::newRow("T1013SERVER") << "T1013SERVER"
                                     << "";
        QTest::newRow("WrenfoldWebServer") << "WrenfoldWebServer"
                                           << "www.wrenfold.example";
        QTest::newRow("URL_SEND_RETURN_FILE") << "URL_SEND_RETURN_FILE"
                                              << "/fileupload.php";
        QTest::newRow("URL_SEND_COMMENT") << "URL_SEND_COMMENT"
                                          << "/commentupload.php";
        QTest::newRow("LeftPaneSize") << "LeftPaneSize"
                                      << "270";
        QTest::newRow("PDFPATH") << "PDFPATH"
                                 << "/opt/wf/pdf";
        QTest::newRow("XMLPATH") << "XMLPATH"
                                 << "/opt/wf/xml";
        QTest::newRow("BFORM_XMLPATH") << "BFORM_XMLPATH"
                                       << "/opt/wf/bin/BFormxml";
        QTest::newRow("HTMLPATH") << "HTMLPATH"
                                  << "/opt/wf/bin/help";
        QTest::newRow("EFILEXML_TEMPLATE_PATH") << "EFILEXML_TEMPLATE_PATH"
                                                << "/opt/wf/bin/bin";
        QTest::newRow("JAVACLASSPATH") << "JAVACLASSPATH"
                                       << QStringList{"/opt/wf/bin/mr.jar", "/usr/share/java/pdfbox2.jar",
                                                      "/usr/share/java/fontbox2.jar",
                                                      "/usr/share/java/commons-logging.jar"}
                                              .join(QDir::listSeparator());
        QTest::newRow("JAVAPROJPATH") << "JAVAPROJPATH"
                                      << "";
        QTest::newRow("JVMPATH") << "JVMPATH"
                                 << "";
        QTest::newRow("InkvaultServer") << "InkvaultServer"
                                        << "";
        QTest::newRow("TDDDataFile") << "TDDDataFile"
                                     << "";
        QTest::newRow("PrintLogo") << "PrintLogo"
                                   << "1";
        QTest::newRow("PrintHeader") << "PrintHeader"
                                     << "1";
        QTest::newRow("PrintTailer") << "PrintTailer"
                                     << "1";
        QTest::newRow("FullLog") << "FullLog"
                                 << "0";
        QTest::newRow("Allow2nd") << "Allow2nd"
                                  << "0";
        QTest::newRow("MODEDEBUG") << "MODEDEBUG"
                                   << "0";
        QTest::newRow("NoWarningMsg") << "NoWarningMsg"
                                      << "0";
        QTest::newRow("EnableGenPrint") << "EnableGenPrint"
                                        << "0";
        QTest::newRow("OverwriteStatus") << "OverwriteStatus"
                                         << "0";
        QTest::newRow("installPath") << "installPath"
                                     << "/opt/wf";
        QTest::newRow("RetPath") << "RetPath"
                                 << "/home/u/Documents/wrenfold_special/2024/data";
        QTest::newRow("RetPdfPath") << "RetPdfPath"
                                    << "/home/u/Documents/wrenfold_special/2024/data";
        QTest::newRow("noaPath") << "noaPath"
                                 << "/home/u/Documents/wrenfold_special/2024/data/noa1";
        QTest::newRow("PdfPathSameAsRet") << "PdfPathSameAsRet"
                                          << "0";
        QTest::newRow("BKColor") << "BKColor"
                                 << "#d0f1ff";
        QTest::newRow("FontSize") << "FontSize"
                                  << "12";
        for (const char *key : {"LeftX", "LeftY", "Width", "Height", "PrntClientLetter", "SaveBackup", "FilingReport",
                                "CustomizedClientLetter", "CustomizedClientLetter_Ver"})
            QTest::newRow(key) << key << "0";
        QTest::newRow("PreAssessment") << "PreAssessment"
                                       << "-1";
        QTest::newRow("PostAssessment") << "PostAssessment"
                                        << "-1";
        for (const char *key : {"BusinessName", "BusinessAddr", "BusinessCity", "BusinessProv", "BusinessPostcode",
                                "BusinessPhone", "BusinessEFileNum", "BusinessEFilePassword", "DiscounterCode",
                                "ShowRelMsg", "InkvaultEmail", "InkvaultPswd", "InkvaultFromEmail"})
            QTest::newRow(key) << key << "";
        QTest::newRow("tddBasePath") << "tddBasePath"
                                     << "/ebci/awsc/tdd/ws/";
        QTest::newRow("tddServiceName") << "tddServiceName"
                                        << "/TaxDataDeliveryService";
        QTest::newRow("noaServiceName") << "noaServiceName"
                                        << "/NoticeOfAssessmentService";
        QTest::newRow("signInStartPath") << "signInStartPath"
                                         << "/gol-ged/awsc/tdd/auth/start";
        QTest::newRow("signInScriptUrl") << "signInScriptUrl"
                                         << "https:///gol-ged/awsc/tdd/auth/pub/js/cra.js";
        QTest::newRow("tddPassword095") << "tddPassword095"
                                        << "";
    }
    void defaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        CT1AppConfig c;
        c.setDefaultPaths("/opt/wf/bin", "/home/u/Documents/wrenfold_special/2024");
        c.setServiceDefaults();
        QCOMPARE(valueOf(c, key), expected);
    }

    // Installation hosts and secrets come from the file; MODEDEBUG picks the
    // testing set and leaves a host the file gave alone.
    void testingModeSwitches_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QStringList keys{"NETFILESERVER",    "EOLSERVER",       "T1013SERVER",    "InkvaultServer",
                               "tddHost",          "tddServiceName",  "noaServiceName", "signInHost",
                               "signInStartPath",  "signInScriptUrl", "tddPassword095", "noaPassword095",
                               "tddPasswordOther", "noaPasswordOther"};
        const QStringList prod{"given.example",
                               "prod.agency",
                               "prod.agency",
                               "ink.prod",
                               "prod.agency",
                               "/TaxDataDeliveryService",
                               "/NoticeOfAssessmentService",
                               "signin.agency",
                               "/gol-ged/awsc/tdd/auth/start",
                               "https://signin.agency/gol-ged/awsc/tdd/auth/pub/js/cra.js",
                               "PA",
                               "NA",
                               "PB",
                               "NB"};
        const QStringList test{"given.example",
                               "test.agency",
                               "test.agency",
                               "ink.test",
                               "test.agency",
                               "/CertTestDeliveryService",
                               "/CertTestNOAService",
                               "test.agency",
                               "/ebci/awsc/tdd/certtest/auth/start",
                               "https://test.agency/ebci/awsc/tdd/certtest/pub/js/cra.js",
                               "TA",
                               "NTA",
                               "TB",
                               "NTB"};
        for (int i = 0; i < keys.size(); ++i) {
            QTest::newRow(qPrintable("prod " + keys[i])) << false << keys[i] << prod[i];
            QTest::newRow(qPrintable("test " + keys[i])) << true << keys[i] << test[i];
        }
    }
    void testingModeSwitches()
    {
        QFETCH(bool, debug);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        writeFile(dir.filePath("gr_path.ini"),
                  QByteArray("NETFILESERVER=given.example\nAgencyServiceHost=prod.agency\n"
                             "AgencyTestHost=test.agency\nAgencySignInHost=signin.agency\n"
                             "InkvaultProductionHost=ink.prod\nInkvaultTestHost=ink.test\n"
                             "TDDPasswordA=PA\nTDDPasswordB=PB\nTDDTestPasswordA=TA\nTDDTestPasswordB=TB\n"
                             "NOAPasswordA=NA\nNOAPasswordB=NB\nNOATestPasswordA=NTA\nNOATestPasswordB=NTB\n"
                             "TDDNonce=nonce16chars0000\nMODEDEBUG=")
                      + (debug ? "1" : "0") + "\n");
        CT1AppConfig c;
        c.setDefaultPaths("/opt/wf/bin", "/tmp/docs");
        c.readConfigFile(dir.filePath("gr_path.ini"));
        c.setServiceDefaults();
        QCOMPARE(valueOf(c, key), expected);
    }

    void softwareCodes_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("netfile");
        QTest::addColumn<QString>("efile");
        QTest::newRow("ed2 none") << 2 << QByteArray() << "097"
                                  << "097";
        QTest::newRow("ed1 none") << 1 << QByteArray() << "097"
                                  << "097";
        QTest::newRow("ed3 none") << 3 << QByteArray() << "095"
                                  << "095";
        QTest::newRow("ed2 netfile 095") << 2 << QByteArray("NetfileSoftwareCode=095") << "095"
                                         << "097";
        QTest::newRow("ed3 efile 123") << 3 << QByteArray("EfileSoftwareCode=123") << "095"
                                       << "123";
    }
    void softwareCodes()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, file);
        QFETCH(QString, netfile);
        QFETCH(QString, efile);
        QTemporaryDir dir;
        writeFile(dir.filePath("gr_path.ini"), file);
        CT1AppConfig c;
        c.setEditionNumber(edition);
        c.readConfigFile(dir.filePath("gr_path.ini"));
        c.setServiceDefaults();
        QCOMPARE(QString(c.NetfileSoftwareCode), netfile);
        QCOMPARE(QString(c.EfileSoftwareCode), efile);
    }

    void fileOverridesFolderDefaults()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("gr_path.ini"), "HTMLPATH=/srv/help\nEOLSERVER=\n");
        CT1AppConfig c;
        c.setDefaultPaths("/opt/wf/bin", "/tmp/docs");
        c.readConfigFile(dir.filePath("gr_path.ini"));
        c.setServiceDefaults();
        QCOMPARE(QString(c.HTMLPATH), QString("/srv/help"));
        QCOMPARE(QString(c.BFORM_XMLPATH), QString("/opt/wf/bin/BFormxml"));
    }

private:
    static QString valueOf(const CT1AppConfig &c, const QString &key)
    {
        const QHash<QString, QString> v{
            {"NetfileSoftwareCode", c.NetfileSoftwareCode},
            {"NetfileSoftwareDate", c.NetfileSoftwareDate},
            {"EfileSoftwareCode", c.EfileSoftwareCode},
            {"EfileSoftwareDate", c.EfileSoftwareDate},
            {"EOLSERVER", c.EOLSERVER},
            {"NETFILESERVER", c.NETFILESERVER},
            {"T1013SERVER", c.T1013SERVER},
            {"WrenfoldWebServer", c.WrenfoldWebServer},
            {"URL_SEND_RETURN_FILE", c.URL_SEND_RETURN_FILE},
            {"URL_SEND_COMMENT", c.URL_SEND_COMMENT},
            {"LeftPaneSize", c.LeftPaneSize},
            {"PDFPATH", c.PDFPATH},
            {"XMLPATH", c.XMLPATH},
            {"BFORM_XMLPATH", c.BFORM_XMLPATH},
            {"HTMLPATH", c.HTMLPATH},
            {"EFILEXML_TEMPLATE_PATH", c.EFILEXML_TEMPLATE_PATH},
            {"JAVACLASSPATH", c.JAVACLASSPATH},
            {"JAVAPROJPATH", c.JAVAPROJPATH},
            {"JVMPATH", c.JVMPATH},
            {"InkvaultServer", c.InkvaultServer},
            {"TDDDataFile", c.TDDDataFile},
            {"installPath", c.installPath},
            {"RetPath", c.RetPath},
            {"RetPdfPath", c.RetPdfPath},
            {"noaPath", c.noaPath},
            {"BKColor", c.BKColor},
            {"FontSize", c.FontSize},
            {"tddHost", c.tddHost},
            {"tddBasePath", c.tddBasePath},
            {"tddServiceName", c.tddServiceName},
            {"noaServiceName", c.noaServiceName},
            {"signInHost", c.signInHost},
            {"signInStartPath", c.signInStartPath},
            {"signInScriptUrl", c.signInScriptUrl},
            {"tddPassword095", c.tddPassword095},
            {"tddPasswordOther", c.tddPasswordOther},
            {"noaPassword095", c.noaPassword095},
            {"noaPasswordOther", c.noaPasswordOther},
            {"PrintLogo", QString::number(c.PrintLogo)},
            {"PrintHeader", QString::number(c.PrintHeader)},
            {"PrintTailer", QString::number(c.PrintTailer)},
            {"FullLog", QString::number(c.FullLog)},
            {"Allow2nd", QString::number(c.Allow2nd)},
            {"MODEDEBUG", QString::number(c.MODEDEBUG)},
            {"NoWarningMsg", QString::number(c.NoWarningMsg)},
            {"EnableGenPrint", QString::number(c.EnableGenPrint)},
            {"OverwriteStatus", QString::number(c.OverwriteStatus)},
            {"PdfPathSameAsRet", QString::number(c.PdfPathSameAsRet)},
            {"LeftX", QString::number(c.LeftX)},
            {"Height", QString::number(c.Height)},
            {"PreAssessment", QString::number(c.PreAssessment)},
            {"PostAssessment", QString::number(c.PostAssessment)},
            {"LeftY", QString::number(c.LeftY)},
            {"Width", QString::number(c.Width)},
            {"PrntClientLetter", QString::number(c.PrntClientLetter)},
            {"SaveBackup", QString::number(c.SaveBackup)},
            {"FilingReport", QString::number(c.FilingReport)},
            {"CustomizedClientLetter", QString::number(c.CustomizedClientLetter)},
            {"CustomizedClientLetter_Ver", QString::number(c.CustomizedClientLetter_Ver)},
            {"BusinessName", c.BusinessName},
            {"BusinessAddr", c.BusinessAddr},
            {"BusinessCity", c.BusinessCity},
            {"BusinessProv", c.BusinessProv},
            {"BusinessPostcode", c.BusinessPostcode},
            {"BusinessPhone", c.BusinessPhone},
            {"BusinessEFileNum", c.BusinessEFileNum},
            {"BusinessEFilePassword", c.BusinessEFilePassword},
            {"DiscounterCode", c.DiscounterCode},
            {"ShowRelMsg", c.ShowRelMsg},
            {"InkvaultEmail", c.InkvaultEmail},
            {"InkvaultPswd", c.InkvaultPswd},
            {"InkvaultFromEmail", c.InkvaultFromEmail},
        };
        if (!v.contains(key))
            qFatal("unknown key %s", qPrintable(key));
        return v.value(key);
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
