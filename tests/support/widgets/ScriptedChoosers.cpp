#include "ScriptedChoosers.h"

ScriptedChoosers::ScriptedChoosers(DialogRunner runner)
    : m_previous(setChooserHook(this)), m_previousRunner(::setDialogRunner(std::move(runner)))
{}

ScriptedChoosers::~ScriptedChoosers()
{
    setChooserHook(m_previous);
    ::setDialogRunner(std::move(m_previousRunner));
}

void ScriptedChoosers::setDialogRunner(DialogRunner runner)
{
    ::setDialogRunner(std::move(runner));
}

QString ScriptedChoosers::nextPath(const char *kind, const QString &dir)
{
    m_calls << QString::fromLatin1(kind);
    m_dirs << dir;
    return m_paths.isEmpty() ? QString() : m_paths.dequeue();
}

QString ScriptedChoosers::openFileName(QWidget *, const QString &, const QString &dir, const QString &)
{
    return nextPath("open", dir);
}

QString ScriptedChoosers::saveFileName(QWidget *, const QString &, const QString &dir, const QString &)
{
    return nextPath("save", dir);
}

QString ScriptedChoosers::existingDirectory(QWidget *, const QString &, const QString &dir)
{
    return nextPath("dir", dir);
}

QColor ScriptedChoosers::colour(QWidget *, const QColor &, const QString &)
{
    m_calls << QStringLiteral("colour");
    m_dirs << QString();
    return m_colours.isEmpty() ? QColor() : m_colours.dequeue();
}
