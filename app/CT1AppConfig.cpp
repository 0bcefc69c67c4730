#include "CT1AppConfig.h"
#include <QDebug>
#include <QDir>
#include "CWebInfoUtil.h"

CT1AppConfig::CT1AppConfig()
    : WrenfoldWebServer(CWebInfoUtil::productServerHost()), URL_SEND_RETURN_FILE("/fileupload.php"),
      URL_SEND_COMMENT("/commentupload.php"), LeftPaneSize("270"), BKColor("#d0f1ff"), FontSize("12")
{
    NetfileSoftwareDate = "2025-04-23";
    EfileSoftwareDate = "2025-04-23";
    registerString("NetfileSoftwareCode", &NetfileSoftwareCode);
    registerString("NetfileSoftwareDate", &NetfileSoftwareDate);
    registerString("EfileSoftwareCode", &EfileSoftwareCode);
    registerString("EfileSoftwareDate", &EfileSoftwareDate);
    registerString("EOLSERVER", &EOLSERVER);
    registerString("NETFILESERVER", &NETFILESERVER);
    registerString("T1013SERVER", &T1013SERVER);
    registerString("WrenfoldWebServer", &WrenfoldWebServer);
    registerString("URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE);
    registerString("URL_SEND_COMMENT", &URL_SEND_COMMENT);
    registerString("LeftPaneSize", &LeftPaneSize);
    registerString("PDFPATH", &PDFPATH);
    registerString("XMLPATH", &XMLPATH);
    registerString("BFORM_XMLPATH", &BFORM_XMLPATH);
    registerString("HTMLPATH", &HTMLPATH);
    registerString("EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH);
    registerString("JAVACLASSPATH", &JAVACLASSPATH);
    registerString("JAVAPROJPATH", &JAVAPROJPATH);
    registerString("JVMPATH", &JVMPATH);
    registerString("InkvaultServer", &InkvaultServer);
    registerString("TDDDataFile", &TDDDataFile);

    registerString("AgencyServiceHost", &AgencyServiceHost);
    registerString("AgencyTestHost", &AgencyTestHost);
    registerString("AgencySignInHost", &AgencySignInHost);
    registerString("InkvaultProductionHost", &InkvaultProductionHost);
    registerString("InkvaultTestHost", &InkvaultTestHost);
    registerString("TDDPasswordA", &TDDPasswordA);
    registerString("TDDPasswordB", &TDDPasswordB);
    registerString("TDDTestPasswordA", &TDDTestPasswordA);
    registerString("TDDTestPasswordB", &TDDTestPasswordB);
    registerString("TDDNonce", &TDDNonce);
    // Notice-of-assessment service passwords.
    registerString("NOAPasswordA", &NOAPasswordA);
    registerString("NOAPasswordB", &NOAPasswordB);
    registerString("NOATestPasswordA", &NOATestPasswordA);
    registerString("NOATestPasswordB", &NOATestPasswordB);
    registerString("TrustedCACertificates", &TrustedCACertificates);
    // The e-signature service's names shown to the user.
    InkvaultDomainName = QStringLiteral("Inkvault");
    registerString("InkvaultDomainName", &InkvaultDomainName);
    registerString("InkvaultWebAddress", &InkvaultWebAddress);

    registerFlag("PrintLogo", &PrintLogo);
    registerFlag("PrintHeader", &PrintHeader);
    registerFlag("PrintTailer", &PrintTailer);
    registerFlag("FullLog", &FullLog);
    registerFlag("Allow2nd", &Allow2nd);
    registerFlag("MODEDEBUG", &MODEDEBUG);
    registerFlag("NoWarningMsg", &NoWarningMsg);
    registerFlag("EnableGenPrint", &EnableGenPrint);
    registerFlag("OverwriteStatus", &OverwriteStatus);
}

CT1AppConfig::~CT1AppConfig() = default;

void CT1AppConfig::setDefaultPaths(const QString &programFolder, const QString &documentsFolder)
{
    HTMLPATH = programFolder + QStringLiteral("/help");
    EFILEXML_TEMPLATE_PATH = programFolder + QStringLiteral("/bin");
    BFORM_XMLPATH = programFolder + QStringLiteral("/BFormxml");

    installPath = QDir::toNativeSeparators(QDir::cleanPath(programFolder + QStringLiteral("/../")));
    const QDir install(installPath);
    PDFPATH = QDir::toNativeSeparators(install.filePath(QStringLiteral("pdf")));
    XMLPATH = QDir::toNativeSeparators(install.filePath(QStringLiteral("xml")));
    // The report engine beside the program and the distribution's PDF
    // archives it writes with, in the platform's path-list form.
    JAVACLASSPATH =
        QStringList{QDir::toNativeSeparators(programFolder + QStringLiteral("/mr.jar")),
                    QStringLiteral("/usr/share/java/pdfbox2.jar"), QStringLiteral("/usr/share/java/fontbox2.jar"),
                    QStringLiteral("/usr/share/java/commons-logging.jar")}
            .join(QDir::listSeparator());

    RetPath = QDir::toNativeSeparators(documentsFolder + QStringLiteral("/data"));
    RetPdfPath = RetPath;
    noaPath = QDir::toNativeSeparators(documentsFolder + QStringLiteral("/data") + QStringLiteral("/noa1"));
    PdfPathSameAsRet = 0;
}

void CT1AppConfig::afterReadConfigFile()
{
    CAppConfig::afterReadConfigFile();
    if (MODEDEBUG) {
        qDebug().noquote() << "jclass path " + JAVACLASSPATH;
        qDebug().noquote() << "jpdf path " + PDFPATH;
        qDebug().noquote() << "jxml path " + XMLPATH;
    }
}

void CT1AppConfig::setServiceDefaults()
{
    const CString agencyHost = MODEDEBUG ? AgencyTestHost : AgencyServiceHost;
    setStringValIfNotSet(NETFILESERVER, agencyHost);
    setStringValIfNotSet(EOLSERVER, agencyHost);
    setStringValIfNotSet(T1013SERVER, agencyHost);
    setStringValIfNotSet(InkvaultServer, MODEDEBUG ? InkvaultTestHost : InkvaultProductionHost);

    const int edition = editionNumber();
    if (edition == 1 || edition == 2) {
        setStringValIfNotSet(NetfileSoftwareCode, QStringLiteral("097"));
        setStringValIfNotSet(EfileSoftwareCode, QStringLiteral("097"));
    } else {
        setStringValIfNotSet(NetfileSoftwareCode, QStringLiteral("095"));
        setStringValIfNotSet(EfileSoftwareCode, QStringLiteral("095"));
    }

    // The two endpoint sets differ only in these values.
    struct EndpointSet
    {
        const CString &host;
        const char *serviceName;
        const char *noaServiceName;
        const CString &signInHost;
        const char *signInStartPath;
        const char *signInScriptPath;
        const CString &password095;
        const CString &passwordOther;
        const CString &noaPassword095;
        const CString &noaPasswordOther;
    };
    const EndpointSet production{AgencyServiceHost,
                                 "/TaxDataDeliveryService",
                                 "/NoticeOfAssessmentService",
                                 AgencySignInHost,
                                 "/gol-ged/awsc/tdd/auth/start",
                                 "/gol-ged/awsc/tdd/auth/pub/js/cra.js",
                                 TDDPasswordA,
                                 TDDPasswordB,
                                 NOAPasswordA,
                                 NOAPasswordB};
    const EndpointSet testing{AgencyTestHost,
                              "/CertTestDeliveryService",
                              "/CertTestNOAService",
                              AgencyTestHost,
                              "/ebci/awsc/tdd/certtest/auth/start",
                              "/ebci/awsc/tdd/certtest/pub/js/cra.js",
                              TDDTestPasswordA,
                              TDDTestPasswordB,
                              NOATestPasswordA,
                              NOATestPasswordB};
    const EndpointSet &set = MODEDEBUG ? testing : production;

    tddBasePath = QStringLiteral("/ebci/awsc/tdd/ws/");
    tddHost = set.host;
    tddServiceName = set.serviceName;
    noaServiceName = set.noaServiceName;
    signInHost = set.signInHost;
    signInStartPath = set.signInStartPath;
    signInScriptUrl = QStringLiteral("https://") + set.signInHost + QString::fromLatin1(set.signInScriptPath);
    tddPassword095 = set.password095;
    tddPasswordOther = set.passwordOther;
    noaPassword095 = set.noaPassword095;
    noaPasswordOther = set.noaPasswordOther;
}
