#pragma once
// The program's one top-level window: a stack of pages (the welcome page and
// one return view per open return), the menus and tool bar whose actions
// start every command, and three status labels.
#include <QMainWindow>

class QLabel;
class QMenu;
class TabWndApp;
class FamilyTaxData;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The one window: created with the application object on the first
    // call, the same window afterwards.
    static MainWindow *instance(QWidget *parent = nullptr);

    MainWindow(TabWndApp *app, QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow *ui() const { return m_ui; }
    int fontSize() const { return m_fontSize; }

    // Status label 3: the summary line of the current return view.
    void setStatusText(const QString &text);
    QString statusText() const;
    // Appends the window's actions for one kind of navigation-tree menu.
    void fillContextMenu(int kind, QMenu *menu);

private:
    static MainWindow *s_instance;
    TabWndApp *m_app;
    Ui::MainWindow *m_ui;
    int m_fontSize = 12;
    QLabel *m_status1 = nullptr;
    QLabel *m_status2 = nullptr;
    QLabel *m_status3 = nullptr;
};
