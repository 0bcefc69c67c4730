/*
 * A menu action tied to one return view.
 */
#include "ActionShowReturn.h"

#include "Form_Return.h"

ActionShowReturn::ActionShowReturn(Form_Return *view, const QString &text, QObject *parent)
    : QAction(text, parent), m_view(view)
{}

ActionShowReturn::~ActionShowReturn() = default;

Form_Return *ActionShowReturn::view() const
{
    // Null once the view is destroyed, so callers must check.
    return static_cast<Form_Return *>(m_view.data());
}
