#include "DoubleLineEdit.h"

#include "BwUtils.h"

DoubleLineEdit::DoubleLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

DoubleLineEdit::~DoubleLineEdit() = default;

void DoubleLineEdit::setValue(double v)
{
    setText(QString::number(v, 'f', 2));
}

double DoubleLineEdit::value() const
{
    return myStringToDouble(text());
}
