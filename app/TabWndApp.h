#pragma once
// The application object: folders, log, configuration, database and settings
// for the whole run, reached through its one instance.
#include <QApplication>
#include <QString>
#include "CString.h"

class TabWndApp : public QApplication
{
    Q_OBJECT
public:
    TabWndApp(int &argc, char **argv);
    ~TabWndApp() override;

    static TabWndApp *instance();

    // --- start-up, folders, messages --------------------------------------


    // --- log and run files -----------------------------------------------


    // --- configuration ----------------------------------------------------


    // --- database and recent files ----------------------------------------


    // --- settings ----------------------------------------------------------


    // --- new-version check -------------------------------------------------


private:
    // --- start-up state ---


    // --- database and settings state ---


    // --- new-version check state ---

};
