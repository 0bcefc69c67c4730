#pragma once
// Combo box of form codes or province codes; every item carries its code as
// user data.
#include <QComboBox>
#include <QList>
#include <QString>

class CT1ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget *parent = nullptr);

    // Appends one item per code whose short name, name or description holds
    // filter (case-insensitive; an empty filter takes every code).  Item
    // text: short name and name; data: the form code.  Codes without a row
    // are left out.  Gives the number of items appended.
    int LoadTaxForms(unsigned char edition, const QList<int> &codes, const QString &filter);
    // Every province code, led by an empty item of data 0 (none).
    int LoadProvs();
    // The non-resident codes (above 13) only, led by an empty item of data 0.
    int LoadProvForNonResi();
    // Makes the first item whose data equals value current; false (and the
    // selection unchanged) when none does.
    bool SetCurSelData(int value);

private:
    int loadProvRange(int first, int last);
};
