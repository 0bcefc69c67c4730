#include "ScriptedDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

void pressButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *b = box->button(which)) {
            b->click();
            return;
        }
    }
    // A dialog without a button box: its own slot stands for the button.
    if (which == QDialogButtonBox::Ok)
        dialog->accept();
    else
        dialog->reject();
}

QMap<QString, QString> textsOf(QDialog *dialog)
{
    QMap<QString, QString> out;
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (!l->objectName().isEmpty())
            out.insert(l->objectName(), l->text());
    for (QTextEdit *e : dialog->findChildren<QTextEdit *>())
        if (!e->objectName().isEmpty())
            out.insert(e->objectName(), e->toPlainText());
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (!b->objectName().isEmpty())
            out.insert(b->objectName(), b->text());
    return out;
}

} // namespace

void ScriptedDialogs::queue(Act act, std::function<void(QDialog *)> before)
{
    m_queue.enqueue(Step{act, std::move(before)});
}

DialogRunner ScriptedDialogs::runner()
{
    return [this](QDialog *dialog) { return run(dialog); };
}

QStringList ScriptedDialogs::classes() const
{
    QStringList out;
    for (const Record &r : m_records)
        out << r.className;
    return out;
}

int ScriptedDialogs::run(QDialog *dialog)
{
    // Dialogs opened from inside this one's action are recorded after it.
    const int index = m_records.size();
    Record record;
    record.className = QString::fromLatin1(dialog->metaObject()->className());
    record.title = dialog->windowTitle();
    record.texts = textsOf(dialog);
    record.waitCursor = QGuiApplication::overrideCursor() != nullptr;
    record.scripted = !m_queue.isEmpty();
    m_records.append(record);

    bool finished = false;
    const QMetaObject::Connection watch =
        QObject::connect(dialog, &QDialog::finished, dialog, [&finished] { finished = true; });
    dialog->setResult(QDialog::Rejected);
    if (!record.scripted) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted dialog %1 \"%2\"").arg(record.className, record.title)),
                     __FILE__, __LINE__);
    } else {
        Step step = m_queue.dequeue();
        if (step.before)
            step.before(dialog);
        switch (step.act) {
        case Act::TickAndOk:
            for (QCheckBox *c : dialog->findChildren<QCheckBox *>())
                if (c->isEnabled() && !c->isChecked())
                    c->setChecked(true);
            pressButton(dialog, QDialogButtonBox::Ok);
            break;
        case Act::Ok: pressButton(dialog, QDialogButtonBox::Ok); break;
        case Act::Cancel: pressButton(dialog, QDialogButtonBox::Cancel); break;
        case Act::Custom: break;
        }
    }
    QObject::disconnect(watch);
    m_records[index].closedByAction = finished;
    // Still open: it would wait for the user, so it is declined.
    if (!finished)
        dialog->reject();
    m_records[index].result = dialog->result();
    return dialog->result();
}
