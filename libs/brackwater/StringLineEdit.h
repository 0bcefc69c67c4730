#pragma once
// One-line text editor of a text field on a data-bound page.
#include <QLineEdit>

class StringLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget *parent = nullptr);
    ~StringLineEdit() override;
};
