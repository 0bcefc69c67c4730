#pragma once
// The what-if dialog: an RRSP contribution, donations, further income and a
// further deduction of the person shown, each between 0 and a typed maximum,
// tried on a scratch copy of the family.  "Before Tax Planning" keeps the
// results at opening; "After Tax Planning" follows every slider move.
#include <QDialog>

#include "CString.h"

class FamilyTaxData;

namespace Ui {
class DlgTaxPlanning;
}

class DlgTaxPlanning : public QDialog
{
    Q_OBJECT
public:
    // The scratch family is not owned; its current person is the one planned.
    DlgTaxPlanning(FamilyTaxData *family, QWidget *parent = nullptr);
    ~DlgTaxPlanning() override;

    Ui::DlgTaxPlanning *ui() const { return m_ui; }

    void showInitialResult();
    void recalculate();
    void showFamilyResult();

public slots:
    void onLineEditFinished();
    void onSliderRRSPChanged(int position);
    void onSliderDonationChanged(int position);
    void onSliderIncomeChanged(int position);
    void onSliderDeductionChanged(int position);

private:
    Ui::DlgTaxPlanning *m_ui;
    FamilyTaxData *m_family;
    double m_rrspMax = 0.0;
    double m_donationMax = 0.0;
    double m_incomeMax = 0.0;
    double m_deductionMax = 0.0;
    double m_rrsp = 0.0;
    double m_donation = 0.0;
    double m_income = 0.0;
    double m_deduction = 0.0;
    bool m_coupled = false;
    CString m_currentName;
    CString m_partnerName;
};
