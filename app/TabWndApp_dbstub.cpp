// Temporary stand-ins for the database and settings operations the start-up
// calls; removed when the database code is merged.
#include "TabWndApp.h"
#include <QDir>

int TabWndApp::openDatabase(CString &path)
{
    path = QDir::toNativeSeparators(path + QStringLiteral("/mydata2024n.db"));
    return 0;
}

bool TabWndApp::databaseIsOpen() const
{
    return true;
}

int TabWndApp::loadSettings()
{
    return 0;
}

QRect TabWndApp::savedWindowRect() const
{
    return QRect(m_config.LeftX, m_config.LeftY, m_config.Width, m_config.Height);
}

int TabWndApp::saveSettingsOnClose()
{
    return 0;
}
