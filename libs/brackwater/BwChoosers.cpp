#include "BwChoosers.h"
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

CChooserHook::~CChooserHook() = default;

namespace {

class PlatformChoosers : public CChooserHook
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
    QColor colour(QWidget *parent, const QColor &initial, const QString &title) override
    {
        return QColorDialog::getColor(initial, parent, title);
    }
};

PlatformChoosers &platformChoosers()
{
    static PlatformChoosers p;
    return p;
}

CChooserHook *g_hook = nullptr;
DialogRunner g_runner;

} // namespace

CChooserHook *setChooserHook(CChooserHook *hook)
{
    CChooserHook *old = g_hook;
    g_hook = hook;
    return old;
}

CChooserHook *chooserHook()
{
    return g_hook ? g_hook : &platformChoosers();
}

QString bwOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return chooserHook()->openFileName(parent, caption, dir, filter);
}

QString bwSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return chooserHook()->saveFileName(parent, caption, dir, filter);
}

QString bwExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return chooserHook()->existingDirectory(parent, caption, dir);
}

QColor bwColour(QWidget *parent, const QColor &initial, const QString &title)
{
    return chooserHook()->colour(parent, initial, title);
}

DialogRunner setDialogRunner(DialogRunner runner)
{
    DialogRunner old = std::move(g_runner);
    g_runner = std::move(runner);
    return old;
}

int bwExec(QDialog *dialog)
{
    if (g_runner)
        return g_runner(dialog);
    return dialog->exec();
}
