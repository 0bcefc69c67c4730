#include "ReturnViewSettings.h"

#include <QDir>

#include "TabWndApp.h"

namespace ReturnViewSettings {

QString bkColor()
{
    TabWndApp *app = TabWndApp::instance();
    return app ? QString(app->config().BKColor) : QStringLiteral("#d0f1ff");
}

int leftPaneSize()
{
    TabWndApp *app = TabWndApp::instance();
    return app ? QString(app->config().LeftPaneSize).toInt() : 270;
}

void setLeftPaneSize(int width)
{
    if (TabWndApp *app = TabWndApp::instance())
        app->config().LeftPaneSize = QString::number(width);
}

QString dirSeparator()
{
    TabWndApp *app = TabWndApp::instance();
    if (app && !app->dirSeparator().isEmpty())
        return app->dirSeparator();
    return QString(QDir::separator());
}

bool testMode()
{
    TabWndApp *app = TabWndApp::instance();
    return app && app->config().MODEDEBUG;
}

} // namespace ReturnViewSettings
