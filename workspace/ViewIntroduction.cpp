#include "ViewIntroduction.h"

ViewIntroduction::ViewIntroduction(TabWndApp *app, MainWindow *window, QWidget *parent)
    : QWidget(parent), m_app(app), m_window(window)
{
}
