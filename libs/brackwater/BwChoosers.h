#pragma once
// Replaceable choosers: the file, folder and colour dialogs and the running of
// modal dialogs go through one hook, like the message boxes, so that tests
// script the choice (or the cancel) instead of waiting on a window.
#include <functional>
#include <QColor>
#include <QString>

class QWidget;
class QDialog;

class CChooserHook
{
public:
    virtual ~CChooserHook();
    // Each returns an empty string (or an invalid colour) when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    virtual QColor colour(QWidget *parent, const QColor &initial, const QString &title) = 0;
};

// Installs hook (nullptr: the platform dialogs) and returns the previous one.
// The hook is not owned.
CChooserHook *setChooserHook(CChooserHook *hook);
// Never null.
CChooserHook *chooserHook();

QString bwOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString bwSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString bwExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);
QColor bwColour(QWidget *parent, const QColor &initial, const QString &title = QString());

// Runs a modal dialog.  With a runner installed the runner gets the dialog
// (already built, not shown) and returns the result the dialog would have
// given; it may fill widgets and call accept()/reject() itself.
using DialogRunner = std::function<int(QDialog *)>;
DialogRunner setDialogRunner(DialogRunner runner);
int bwExec(QDialog *dialog);
