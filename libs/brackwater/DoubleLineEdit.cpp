#include "DoubleLineEdit.h"

#include "AmountInput.h"

DoubleLineEdit::DoubleLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

DoubleLineEdit::~DoubleLineEdit() = default;

void DoubleLineEdit::setValue(double v)
{
    setText(QString::number(v, 'f', 2));
}

bool DoubleLineEdit::readAmount(double &out) const
{
    return parseTypedAmount(text(), out);
}

double DoubleLineEdit::value() const
{
    double v = 0.0;
    readAmount(v);
    return v;
}
