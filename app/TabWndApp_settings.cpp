// The application object's settings: loaded at start-up, stored by the
// preferences dialog's Apply and at the end of a normal run.
#include "TabWndApp.h"
#include "CalculationSwitches.h"
#include "PreparerSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// New forms take the preparer's details as defaults; the return documents
// read them from here rather than from the application object.
static void publishPreparerSettings(const CT1AppConfig &c)
{
    PreparerSettings p;
    p.BusinessName = c.BusinessName;
    p.BusinessAddr = c.BusinessAddr;
    p.BusinessCity = c.BusinessCity;
    p.BusinessProv = c.BusinessProv;
    p.BusinessPostcode = c.BusinessPostcode;
    p.BusinessPhone = c.BusinessPhone;
    p.BusinessEFileNum = c.BusinessEFileNum;
    p.DiscounterCode = c.DiscounterCode;
    p.OverwriteStatus = c.OverwriteStatus;
    p.PreAssessment = c.PreAssessment;
    p.PostAssessment = c.PostAssessment;
    p.BusinessEFilePassword = c.BusinessEFilePassword;
    p.EfileSoftwareCode = c.EfileSoftwareCode;
    p.MODEDEBUG = c.MODEDEBUG;
    p.NetfileSoftwareCode = c.NetfileSoftwareCode;
    p.NetfileSoftwareDate = c.NetfileSoftwareDate;
    p.EfileSoftwareDate = c.EfileSoftwareDate;
    PreparerSettings::setCurrent(p);
    CalculationSwitches switches;
    switches.overwriteStatus = c.OverwriteStatus;
    CalculationSwitches::setCurrent(switches);
}

int TabWndApp::loadSettings()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const int rc = m_settingsStore.load(m_config, m_db, m_config.MODEDEBUG, m_screenArea,
                                        primary ? primary->geometry() : QRect(), LastOpenPath, LastImportPath);
    publishPreparerSettings(m_config);
    return rc;
}

QRect TabWndApp::savedWindowRect() const
{
    return CSettingsStore::windowRect(m_config);
}

int TabWndApp::saveSettings()
{
    publishPreparerSettings(m_config);
    return m_settingsStore.save(m_config, m_db, m_config.MODEDEBUG);
}

int TabWndApp::saveSettingsOnClose()
{
    // Nothing to store when the start-up never opened the database.
    if (!m_db.isOpen())
        return 0;
    std::optional<QRect> geometry;
    if (m_mainWindow)
        geometry = m_mainWindow->geometry();
    return m_settingsStore.saveOnClose(m_config, m_db, LastOpenPath, LastImportPath, geometry);
}
