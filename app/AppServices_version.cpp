// New-version check of the application; the work is in CWebInfoUtil.
#include "AppServices.h"
#include "CWebInfoUtil.h"

int AppServices::checkNewVersion()
{
    return CWebInfoUtil::checkNewVersion(QString::fromLatin1(CWebInfoUtil::productServerHost()), config().MODEDEBUG,
                                         mainWindow());
}
