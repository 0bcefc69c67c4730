#pragma once
// A page of the Auto-Fill wizard.
#include "PpgWizardPage.h"

class AFR_Option : public PpgWizardPage
{
    Q_OBJECT
public:
    explicit AFR_Option(CWSBaseData *fields, QWidget *parent = nullptr);
    ~AFR_Option() override;

    bool validatePage() override;
    void bindFields() override;
};
