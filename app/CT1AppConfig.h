#pragma once
// The program's configuration: the keys of gr_path.ini with their defaults,
// the folders derived from the installation, the Auto-Fill/NOA endpoint set,
// and the settings values loaded from the database.  Members are named after
// their key or settings row so that readers find them by that name.  The
// business and preparer values are the model's own record, PreparerSettings,
// so that what new forms read is what the configuration holds.
#include "CAppConfig.h"
#include "PreparerSettings.h"

class CT1AppConfig : public CAppConfig, public PreparerSettings
{
public:
    CT1AppConfig();
    ~CT1AppConfig() override;

    // Folder defaults from the program and documents folders; called before
    // the files are read so that the files can override them.
    void setDefaultPaths(const QString &programFolder, const QString &documentsFolder);
    void afterReadConfigFile() override;
    // Fills hosts and software codes the files left empty and chooses the
    // endpoint set and service passwords (testing set under MODEDEBUG).
    void setServiceDefaults();

    // --- text keys of gr_path.ini ---
    // NetfileSoftwareCode, NetfileSoftwareDate, EfileSoftwareCode and
    // EfileSoftwareDate are in PreparerSettings.
    CString EOLSERVER;
    CString NETFILESERVER;
    CString T1013SERVER;
    CString WrenfoldWebServer;
    CString URL_SEND_RETURN_FILE;
    CString URL_SEND_COMMENT;
    CString LeftPaneSize; // also a settings row

    // --- settings: window position and size, colours ---
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    CString BKColor;
    CString FontSize;

    CString installPath; // parent of the program folder, native separators
    CString PDFPATH;
    CString XMLPATH;
    CString BFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString JVMPATH;

    // --- settings: business and preparer: the PreparerSettings base ---

    CString RetPath;
    CString RetPdfPath;
    CString noaPath; // where downloaded notices of assessment go
    int PdfPathSameAsRet = 0;

    // --- flag keys of gr_path.ini ---
    bool PrintLogo = true;
    bool PrintHeader = true;
    bool PrintTailer = true;
    bool FullLog = false;
    bool Allow2nd = false;

    // --- remaining settings (PreAssessment, PostAssessment and
    // OverwriteStatus are in PreparerSettings) ---
    int PrntClientLetter = 0;
    int SaveBackup = 0;
    CString ShowRelMsg;
    bool FilingReport = false;
    bool CustomizedClientLetter = false;
    int CustomizedClientLetter_Ver = 0;
    CString InkvaultEmail;
    CString InkvaultPswd;
    CString InkvaultFromEmail;

    CString InkvaultServer;
    // MODEDEBUG is in PreparerSettings.
    bool NoWarningMsg = false;
    bool EnableGenPrint = false;

    // --- Auto-Fill and notice-of-assessment service passwords (active set) ---
    CString tddPassword095;   // software code "095"
    CString tddPasswordOther; // any other software code
    CString noaPassword095;
    CString noaPasswordOther;

    // --- endpoint set (active set) ---
    CString tddHost; // the agency's data-service host
    CString tddBasePath;
    CString tddServiceName;
    CString noaServiceName;
    CString signInHost;
    CString signInStartPath;
    CString signInScriptUrl;

    CString TDDDataFile;

    // --- installation values: hosts and service secrets ---
    // Nothing of this is built into the program; an installation supplies
    // the hosts in gr_path.ini.  The four service passwords live in sealed
    // settings rows of the same names (CSettingsStore::loadServicePasswords
    // fills them before setServiceDefaults); a value still found in
    // gr_path.ini is taken into its row at start.
    CString AgencyServiceHost; // production web-service host
    CString AgencyTestHost;    // certification-test host
    CString AgencySignInHost;
    CString InkvaultProductionHost;
    CString InkvaultTestHost;
    CString TDDPasswordA; // production pair: "095" / other codes
    CString TDDPasswordB;
    CString TDDTestPasswordA; // testing pair
    CString TDDTestPasswordB;
    // Read so that an older gr_path.ini still loads; every request now makes
    // a fresh nonce of its own.
    CString TDDNonce;
    // Notice-of-assessment service passwords, sealed like the four above.
    CString NOAPasswordA; // production pair: "095" / other codes
    CString NOAPasswordB;
    CString NOATestPasswordA; // testing pair
    CString NOATestPasswordB;
    // Further CA certificates the HTTPS client trusts: PEM files, in the
    // platform's path-list form.
    CString TrustedCACertificates;

    // --- the e-signature service's names in messages and titles ---
    CString InkvaultDomainName; // "Cannot login into ..." (default "Inkvault")
    CString InkvaultWebAddress; // upload question titles (empty: the domain name)
};
