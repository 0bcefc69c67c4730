#pragma once
// Auto-Fill wizard page: every downloaded element, or only the checked ones.
// Writes the choice into the wizard's DataAFR.
#include "PpgWizardPage.h"

namespace Ui {
class AFR_Option;
}

class AFR_Option : public PpgWizardPage
{
    Q_OBJECT
public:
    // fields is the wizard's DataAFR (not owned).
    explicit AFR_Option(CWSBaseData *fields, QWidget *parent = nullptr);
    ~AFR_Option() override;

    // Commits the widgets and accepts fill option 0 or 1 only.
    bool validatePage() override;
    void bindFields() override;

private:
    Ui::AFR_Option *ui;
};
