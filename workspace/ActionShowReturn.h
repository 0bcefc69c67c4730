#pragma once
// Windows-menu entry of one return view; the main window brings its view to
// the front when it is triggered.
#include <QAction>
#include <QPointer>

class Form_Return;

class ActionShowReturn : public QAction
{
    Q_OBJECT
public:
    ActionShowReturn(Form_Return *view, const QString &text, QObject *parent);
    ~ActionShowReturn() override;

    Form_Return *view() const;

private:
    // The action belongs to the main window and outlives a closed view.
    QPointer<QWidget> m_view;
};
