#pragma once
// A page of the Auto-Fill wizard.
#include "PpgWizardPage.h"

class AFR_Data : public PpgWizardPage
{
    Q_OBJECT
public:
    explicit AFR_Data(const QString &html, QWidget *parent = nullptr);
    ~AFR_Data() override;

    bool validatePage() override;
    void bindFields() override;
};
