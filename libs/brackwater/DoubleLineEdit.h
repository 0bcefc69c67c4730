#pragma once
// One-line editor of an amount field: shows the amount with two decimals and
// reads what was typed the way amounts are read everywhere (myStringToDouble:
// "$1,234.50" is 1234.5, text that is not a number is 0).
#include <QLineEdit>

class DoubleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget *parent = nullptr);
    ~DoubleLineEdit() override;

    void setValue(double v);
    double value() const;
};
