// The services' one instance, the main window and the private folders.
#include "AppServices.h"
#include <QFile>
#include <QWidget>
#include "BwUtils.h"

AppServices *AppServices::s_services = nullptr;

AppServices::AppServices()
{
    s_services = this;
}

AppServices::~AppServices()
{
    if (s_services == this)
        s_services = nullptr;
}

AppServices *AppServices::instance()
{
    return s_services;
}

QWidget *AppServices::mainWindow() const
{
    return qobject_cast<QWidget *>(m_mainWindow.data());
}

void AppServices::setMainWindow(QWidget *w)
{
    m_mainWindow = w;
}

bool AppServices::allowSecondInstance() const
{
    return m_config.Allow2nd;
}

bool makePrivateFolder(const QString &path)
{
    if (!makeFolderExists(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
