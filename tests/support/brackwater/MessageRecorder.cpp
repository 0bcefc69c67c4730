#include "MessageRecorder.h"

MessageRecorder::MessageRecorder() : m_previous(setMessageHook(this)) {}

MessageRecorder::~MessageRecorder()
{
    setMessageHook(m_previous);
}

int MessageRecorder::count(Kind k) const
{
    int n = 0;
    for (const Entry &e : m_entries)
        if (e.kind == k)
            ++n;
    return n;
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.text;
    return out;
}

bool MessageRecorder::sawText(const QString &part) const
{
    for (const Entry &e : m_entries)
        if (e.text.contains(part))
            return true;
    return false;
}

void MessageRecorder::information(QWidget *, const QString &title, const QString &text)
{
    m_entries.append({Information, title, text, {}, {}, {}});
}

void MessageRecorder::warning(QWidget *, const QString &title, const QString &text)
{
    m_entries.append({Warning, title, text, {}, {}, {}});
}

BwAnswer MessageRecorder::question(QWidget *, const QString &title, const QString &text, BwButtons, BwButton)
{
    m_entries.append({Question, title, text, {}, {}, {}});
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.dequeue();
}

bool MessageRecorder::input(QWidget *, const QString &title, const QString &text, QString &value, BwEchoMode)
{
    m_entries.append({Input, title, text, {}, {}, {}});
    if (m_inputs.isEmpty())
        return false;
    value = m_inputs.dequeue();
    return true;
}

void MessageRecorder::linkBox(QWidget *, const QString &title, const QString &text, const QString &link)
{
    m_entries.append({Link, title, text, link, {}, {}});
}

BwAnswer MessageRecorder::composedQuestion(QWidget *, const QString &title, const QList<BwMessageLine> &lines,
                                           const QSize &size)
{
    m_entries.append({Question, title, bwComposedText(lines), {}, lines, size});
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.dequeue();
}
