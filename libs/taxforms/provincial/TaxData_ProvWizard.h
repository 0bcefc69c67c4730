#pragma once
// The provincial wizard data (wizard kind 6): what last year's return left
// for the province, handed to the provincial forms when the wizard is applied.
#include "CTaxData_Form.h"

class TaxData_ProvWizard : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kWizardKind = 6;
    explicit TaxData_ProvWizard(QObject *parent = nullptr);

    CIntField province{this, "province", nullptr, "Province", 0, FF_HIDDEN};
    CFloatField priorTuition{this, "priorTuition", nullptr, "Unused provincial tuition amount from last year",
                             0,    FF_INPUT};
};
