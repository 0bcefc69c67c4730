#pragma once
// Base of the program's dialogs: the title and parent given at construction,
// and one hook a derived dialog calls once its form is built.
#include <QDialog>
#include <QString>

class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(const QString &title, QWidget *parent = nullptr);
    ~BaseDialog() override;

protected:
    // Called by the derived dialog at the end of its construction: the
    // common finishing of every dialog (no context-help button; an empty
    // title keeps the one the form set).
    virtual void afterCreateUI();

private:
    QString m_title;
};
