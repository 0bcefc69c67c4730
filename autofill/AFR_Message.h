#pragma once
// Auto-Fill wizard page: what Auto-Fill leaves for the user to enter.
#include "PpgWizardPage.h"

namespace Ui {
class AFR_Message;
}

class AFR_Message : public PpgWizardPage
{
    Q_OBJECT
public:
    // fields is the wizard's DataAFR (not owned; nothing is bound to it).
    explicit AFR_Message(CWSBaseData *fields, QWidget *parent = nullptr);
    ~AFR_Message() override;

    bool validatePage() override;
    void bindFields() override;

private:
    Ui::AFR_Message *ui;
};
