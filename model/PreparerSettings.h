#pragma once
// The preparer settings that new forms take as defaults.  The application's
// configuration is one of these records (CT1AppConfig derives from it); the
// application publishes it at start and whenever the preferences are
// applied, so the return documents need not know the application object.
#include "CString.h"

struct PreparerSettings
{
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;
    CString DiscounterCode;
    // The configuration switch the T1135 keeps as its overwrite status.
    bool OverwriteStatus = false;
    int PreAssessment = -1;
    int PostAssessment = -1;
    // The EFILE password (test-mode row in test mode): handed to the filing
    // forms' transient fields only, never logged or written to a return.
    CString BusinessEFilePassword;
    CString EfileSoftwareCode;

    // Filing: the configuration's test-mode switch (MODEDEBUG) and software
    // identification, read by the filing maps and requests of the model.
    bool MODEDEBUG = false;
    CString NetfileSoftwareCode;
    CString NetfileSoftwareDate;
    CString EfileSoftwareDate;

    // The values in force for every return of the run.
    static const PreparerSettings &current();
    static void setCurrent(const PreparerSettings &settings);
};
