// The application's settings: loaded at start-up, stored by the
// preferences dialog's Apply and at the end of a normal run.
#include "AppServices.h"
#include "CalculationSwitches.h"
#include "PreparerSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// New forms take the preparer's details as defaults; the return documents
// read them from here rather than from the application object.
static void publishPreparerSettings(const CT1AppConfig &c)
{
    PreparerSettings::setCurrent(c);
    CalculationSwitches switches;
    switches.overwriteStatus = c.OverwriteStatus;
    CalculationSwitches::setCurrent(switches);
}

int AppServices::loadSettings()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const int rc = m_settingsStore.load(m_config, m_db, m_config.MODEDEBUG, m_screenArea,
                                        primary ? primary->geometry() : QRect(), LastOpenPath, LastImportPath);
    publishPreparerSettings(m_config);
    return rc;
}

QRect AppServices::savedWindowRect() const
{
    return CSettingsStore::windowRect(m_config);
}

int AppServices::saveSettings()
{
    publishPreparerSettings(m_config);
    return m_settingsStore.save(m_config, m_db, m_config.MODEDEBUG);
}

int AppServices::saveSettingsOnClose()
{
    // Nothing to store when the start-up never opened the database.
    if (!m_db.isOpen())
        return 0;
    std::optional<QRect> geometry;
    if (const QWidget *window = mainWindow())
        geometry = window->geometry();
    return m_settingsStore.saveOnClose(m_config, m_db, LastOpenPath, LastImportPath, geometry);
}
