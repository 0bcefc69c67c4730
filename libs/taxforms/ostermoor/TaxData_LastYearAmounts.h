#pragma once
// Wizard data: Last year's amounts.
#include "CTaxData_Form.h"

class TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Last year's amounts (amounts entered, not computed)")
public:
    explicit TaxData_LastYearAmounts(QObject *parent = nullptr);

    CFloatField unusedRrsp{this, "unusedRrsp", nullptr, "Unused RRSP contributions", 0, FF_INPUT};
    CFloatField rrspLimit{this, "rrspLimit", nullptr, "RRSP deduction limit", 0, FF_INPUT};
    CFloatField hbpRepayment{this, "hbpRepayment", nullptr, "Home Buyers' Plan required repayment", 0, FF_INPUT};
    CFloatField llpRepayment{this, "llpRepayment", nullptr, "Lifelong Learning Plan required repayment", 0, FF_INPUT};
    CFloatField netCapitalLosses{this, "netCapitalLosses", nullptr, "Net capital losses of other years", 0, FF_INPUT};
    CFloatField nonCapitalLosses{this, "nonCapitalLosses", nullptr, "Non-capital losses of other years", 0, FF_INPUT};
    CFloatField tuitionFederal{this, "tuitionFederal", nullptr, "Federal tuition carry-forward", 0, FF_INPUT};
    CFloatField tuitionProvincial{this, "tuitionProvincial", nullptr, "Provincial tuition carry-forward", 0, FF_INPUT};
    CFloatField t1212Balance{this, "t1212Balance", nullptr, "Deferred security options balance", 0, FF_INPUT};

    int calculate() override;
};
