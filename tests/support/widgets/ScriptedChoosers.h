#pragma once
// Test double of the chooser hook: answers each file, folder and colour
// dialog from a queue (an empty queue cancels) and records the captions and
// start folders asked with.  Installed by the constructor, the previous hook
// restored by the destructor.  Also installs a dialog runner when given one.
#include <QColor>
#include <QQueue>
#include <QStringList>
#include "BwChoosers.h"

class ScriptedChoosers : public CChooserHook
{
public:
    explicit ScriptedChoosers(DialogRunner runner = {});
    ~ScriptedChoosers() override;
    ScriptedChoosers(const ScriptedChoosers &) = delete;
    ScriptedChoosers &operator=(const ScriptedChoosers &) = delete;

    void queuePath(const QString &path) { m_paths.enqueue(path); }
    void queueColour(const QColor &c) { m_colours.enqueue(c); }
    void setDialogRunner(DialogRunner runner);

    // "open", "save", "dir" or "colour", one per call, with the start folder.
    const QStringList &calls() const { return m_calls; }
    const QStringList &startFolders() const { return m_dirs; }

    QString openFileName(QWidget *, const QString &, const QString &dir, const QString &) override;
    QString saveFileName(QWidget *, const QString &, const QString &dir, const QString &) override;
    QString existingDirectory(QWidget *, const QString &, const QString &dir) override;
    QColor colour(QWidget *, const QColor &, const QString &) override;

private:
    QString nextPath(const char *kind, const QString &dir);
    CChooserHook *m_previous;
    DialogRunner m_previousRunner;
    QQueue<QString> m_paths;
    QQueue<QColor> m_colours;
    QStringList m_calls;
    QStringList m_dirs;
};
