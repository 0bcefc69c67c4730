#pragma once
// Splits a coupled return: the user picks the person whose return stays;
// OK turns the family into that person's single return.
#include <QDialog>

class FamilyTaxData;
class IndividualTaxData;

namespace Ui {
class DlgDeCoupleReturn;
}

class DlgDeCoupleReturn : public QDialog
{
    Q_OBJECT
public:
    // family: the coupled family, not owned.
    DlgDeCoupleReturn(FamilyTaxData *family, QWidget *parent);
    // Deletes the person taken out unless the caller took it.
    ~DlgDeCoupleReturn() override;

    // The person return taken out of the family on OK (null before, or on
    // Cancel); the caller owns it from then on and releases it once no page
    // shows its forms.
    IndividualTaxData *takeDroppedPerson();

    Ui::DlgDeCoupleReturn *ui() const { return m_ui; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DlgDeCoupleReturn *m_ui;
    FamilyTaxData *m_family;
    IndividualTaxData *m_dropped = nullptr;
};
