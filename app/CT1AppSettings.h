#pragma once
// The set of settings rows of tb_config with their first-run defaults.  The
// configuration object carries the same members under the same names, so the
// settings store (CSettingsStore) works on either.
#include <QRect>

#include "CString.h"

class CT1AppSettings
{
public:
    CString LeftPaneSize {"270"};
    CString BKColor {"#d0f1ff"};
    CString FontSize {"12"};
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    CString RetPath;                 // folder defaults come from the configuration
    CString RetPdfPath;
    int PdfPathSameAsRet = 0;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;        // the test-mode rows load into these two as well
    CString BusinessEFilePassword;
    CString DiscounterCode;
    int PreAssessment = -1;          // 0 tax preparer, 1 taxpayer, -1 none chosen
    int PostAssessment = -1;
    int PrntClientLetter = 0;
    int SaveBackup = 0;
    CString ShowRelMsg;
    bool FilingReport = false;
    bool CustomizedClientLetter = false;
    int CustomizedClientLetter_Ver = 0;
    CString InkvaultEmail;
    CString InkvaultPswd;
    CString InkvaultFromEmail;
};
