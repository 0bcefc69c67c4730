#pragma once
// Date editor of a date field.  A date field may hold no date, which a plain
// QDateEdit cannot show: the editor's minimum date stands for "no date" and
// is shown blank.
#include <QDateEdit>

class StyledDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget *parent = nullptr);
    ~StyledDateEdit() override;

    // A null date shows blank.
    void setFieldDate(const QDate &d);
    // Null while the blank (minimum) date is shown.
    QDate fieldDate() const;
};
