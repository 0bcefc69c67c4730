// New-version check of the application object; the work is in CWebInfoUtil.
#include "TabWndApp.h"
#include "CWebInfoUtil.h"

int TabWndApp::checkNewVersion()
{
    return CWebInfoUtil::checkNewVersion(QString::fromLatin1(CWebInfoUtil::productServerHost()), config().MODEDEBUG,
                                         mainWindow());
}
