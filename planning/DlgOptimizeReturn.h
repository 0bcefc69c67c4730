#pragma once
// The optimisation dialog over the scratch family the spouse optimiser
// worked on: the best pension split found, the current results, and two
// sliders that try other pension splits and donation shares.  Only the best
// split leaves the dialog ("Set T1032 and Close"); the sliders change the
// scratch family alone.
#include <QDialog>

class DataShareAmtDlg;
class FamilyTaxData;
class QShowEvent;

namespace Ui {
class DlgOptimizeReturn;
}

class DlgOptimizeReturn : public QDialog
{
    Q_OBJECT
public:
    // Neither the family nor the amounts are owned.
    DlgOptimizeReturn(FamilyTaxData *family, DataShareAmtDlg *amounts, QWidget *parent = nullptr);
    ~DlgOptimizeReturn() override;

    Ui::DlgOptimizeReturn *ui() const { return m_ui; }
    // The split the optimiser found; what the return view writes back.
    double bestPensionSplit() const { return m_bestPensionSplit; }
    double pensionSplit() const { return m_pensionSplit; }
    double selfDonation() const { return m_selfDonation; }

    // The values being tried into the sliders and edits, and the results.
    void evaluate();
    // The values being tried into the scratch family, recalculated.
    void applySplit();
    // Back to the best split and the starting donation share ("Re-Calculate";
    // connected by the constructor, so not named as an auto-connected slot).
    void on_btnReCalc();

public slots:
    void on_btnOptimize_clicked();
    void on_btnClose_clicked();
    void onSliderPensionChanged(int position);
    void onSliderDonationChanged(int position);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::DlgOptimizeReturn *m_ui;
    FamilyTaxData *m_family;
    DataShareAmtDlg *m_amounts;
    double m_maxPension = 0.0;
    double m_totalDonations = 0.0;
    double m_pensionSplit = 0.0;
    double m_selfDonation = 0.0;
    double m_bestPensionSplit = 0.0;
    double m_startSelfDonation = 0.0;
};
