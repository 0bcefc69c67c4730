#pragma once
// The application object: the QApplication of the run with its services
// (AppServices.h: folders, log, configuration, database and settings), its
// start-up and the message boxes, reached through its one instance.  Code
// that needs no widget includes AppServices.h instead.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include "AppServices.h"

class QWidget;

class TabWndApp : public QApplication, public AppServices
{
    Q_OBJECT
public:
    TabWndApp(int &argc, char **argv);
    ~TabWndApp() override;

    static TabWndApp *instance();

    // Creates the one application object on the first call; later calls
    // return the same object.
    static TabWndApp *create(int &argc, char **argv);
    // Folders, log, database, configuration and settings: 0, or 101 when the
    // database did not open.
    int initialize();

private:
    static TabWndApp *s_instance;
};

// Message boxes the whole program uses (showInformation: AppServices.h).  A
// null parent means the main window, except for askQuestionWithButtons.
bool askQuestion(const QString &text, QWidget *parent = nullptr);
QMessageBox::StandardButton askQuestionWithButtons(const QString &text, QWidget *parent,
                                                   QMessageBox::StandardButtons buttons);
