#pragma once
// A page of the Auto-Fill wizard.
#include "PpgWizardPage.h"

class AFR_Message : public PpgWizardPage
{
    Q_OBJECT
public:
    explicit AFR_Message(CWSBaseData *fields, QWidget *parent = nullptr);
    ~AFR_Message() override;

    bool validatePage() override;
    void bindFields() override;
};
