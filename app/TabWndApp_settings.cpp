// The application object's settings: loaded at start-up, stored by the
// preferences dialog's Apply and at the end of a normal run.
#include "TabWndApp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int TabWndApp::loadSettings()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return m_settingsStore.load(m_config, m_db, m_config.MODEDEBUG, m_screenArea,
                                primary ? primary->geometry() : QRect(), LastOpenPath, LastImportPath);
}

QRect TabWndApp::savedWindowRect() const
{
    return CSettingsStore::windowRect(m_config);
}

int TabWndApp::saveSettings()
{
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
