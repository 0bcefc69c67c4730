#include "StyledDateEdit.h"

StyledDateEdit::StyledDateEdit(QWidget *parent) : QDateEdit(parent)
{
    // A blank special text turns the minimum date into "no date".
    setSpecialValueText(QStringLiteral(" "));
}

StyledDateEdit::~StyledDateEdit() = default;

void StyledDateEdit::setFieldDate(const QDate &d)
{
    setDate(d.isValid() ? d : minimumDate());
}

QDate StyledDateEdit::fieldDate() const
{
    const QDate d = date();
    return d == minimumDate() ? QDate() : d;
}
