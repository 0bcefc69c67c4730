#pragma once
// The welcome page: the first page of the main window's stack.
#include <QWidget>

class TabWndApp;
class MainWindow;

class ViewIntroduction : public QWidget
{
    Q_OBJECT
public:
    ViewIntroduction(TabWndApp *app, MainWindow *window, QWidget *parent = nullptr);

private:
    TabWndApp *m_app;
    MainWindow *m_window;
};
