#pragma once
// A scripted runner for the modal dialogs that go through bwExec: each dialog
// takes the next queued action (tick and OK, OK, Cancel, or a function of
// the test's own), and what it showed is recorded: its class, title and
// texts, and whether an override cursor was on while it ran.  A dialog with
// no action left fails the test and is rejected, so nothing ever blocks.
// Hand runner() to ScriptedChoosers (or setDialogRunner).
#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <functional>

#include "BwChoosers.h"

class QDialog;

class ScriptedDialogs
{
public:
    enum class Act {
        TickAndOk, // ticks every unticked check box, then presses OK
        Ok,        // presses OK
        Cancel,    // presses Cancel
        Custom     // the queued function alone
    };

    struct Record
    {
        QString className;
        QString title;
        // Object name to text: labels (their text), text browsers and edits
        // (their plain text) and buttons (their text).
        QMap<QString, QString> texts;
        bool scripted = false;
        // The action ended the dialog (OK without the tick may not).
        bool closedByAction = false;
        bool waitCursor = false;
        int result = 0;

        QString text(const QString &objectName) const { return texts.value(objectName); }
    };

    // before runs after the texts are recorded and before the action (for
    // a look at widgets beyond their texts); may be empty.
    void queue(Act act, std::function<void(QDialog *)> before = {});
    void queueTickAndOk() { queue(Act::TickAndOk); }
    void queueOk() { queue(Act::Ok); }
    void queueCancel() { queue(Act::Cancel); }

    // Runs every dialog handed to it; the runner refers to this object.
    DialogRunner runner();

    const QList<Record> &records() const { return m_records; }
    int count() const { return m_records.size(); }
    // The classes of the dialogs run, in order.
    QStringList classes() const;
    int pending() const { return m_queue.size(); }

    // One dialog's run; what runner() calls.
    int run(QDialog *dialog);

private:
    struct Step
    {
        Act act;
        std::function<void(QDialog *)> before;
    };
    QQueue<Step> m_queue;
    QList<Record> m_records;
};
