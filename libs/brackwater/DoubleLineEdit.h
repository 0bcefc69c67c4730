#pragma once
// One-line editor of an amount field: shows the amount with two decimals and
// reads what was typed as every typed amount is read (AmountInput.h:
// "$1,234.50" is 1234.5; "12abc", "1e3" or "nan" are no amount).
#include <QLineEdit>

class DoubleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget *parent = nullptr);
    ~DoubleLineEdit() override;

    void setValue(double v);
    // The typed amount; false (out untouched) when the text is no amount.
    bool readAmount(double &out) const;
    // The typed amount, 0 when the text is no amount.
    double value() const;
};
