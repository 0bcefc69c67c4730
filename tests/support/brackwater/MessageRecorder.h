#pragma once
// Test double of the message hook: records every box and answers questions
// and prompts from a script, so no test ever waits on a modal box.
// Installed by the constructor, the previous hook restored by the destructor.
// It names no widget, so the model's tests use it too; answers given as the
// message boxes' standard buttons are MessageBoxRecorder's (widgets part).
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include "BwMessageHook.h"

class MessageRecorder : public CMessageHook
{
public:
    enum Kind { Information, Warning, Question, Input, Link };
    struct Entry
    {
        Kind kind;
        QString title;
        QString text;
        QString link; // Link boxes only
        // Composed questions only (recorded as Question, text joined):
        // the numbered lines and the size asked for.
        QList<BwMessageLine> lines;
        QSize size;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Answers to the next questions, in order; when the queue is empty the
    // default answer is given.
    void queueAnswer(BwAnswer b) { m_answers.enqueue(b); }
    void setDefaultAnswer(BwAnswer b) { m_defaultAnswer = b; }
    // Answers to the next prompts; an empty queue cancels the prompt.
    void queueInput(const QString &value) { m_inputs.enqueue(value); }

    const QList<Entry> &entries() const { return m_entries; }
    int count() const { return m_entries.size(); }
    int count(Kind k) const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    Entry last() const { return m_entries.isEmpty() ? Entry{Information, {}, {}, {}, {}, {}} : m_entries.last(); }
    QStringList texts() const;
    // True when some recorded text contains part.
    bool sawText(const QString &part) const;
    void clear() { m_entries.clear(); }

    void information(QWidget *parent, const QString &title, const QString &text) override;
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    BwAnswer question(QWidget *parent, const QString &title, const QString &text, BwButtons buttons,
                      BwButton defaultButton) override;
    bool input(QWidget *parent, const QString &title, const QString &text, QString &value, BwEchoMode echo) override;
    void linkBox(QWidget *parent, const QString &title, const QString &text, const QString &link) override;
    BwAnswer composedQuestion(QWidget *parent, const QString &title, const QList<BwMessageLine> &lines,
                              const QSize &size) override;

private:
    CMessageHook *m_previous = nullptr;
    QList<Entry> m_entries;
    QQueue<BwAnswer> m_answers;
    QQueue<QString> m_inputs;
    BwAnswer m_defaultAnswer = BwAnswer::No;
};
