#pragma once
// Form: RC59X - Cancel business consent.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_RC59X_e : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "RC59X - Cancel business consent")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_RC59X_e>;
    explicit TaxData_RC59X_e(QObject *parent = nullptr);

    CStringField businessNumber{this, "businessNumber", nullptr, "Business number", 0, FF_KEEP_CF};
    CStringField representativeName{this, "representativeName", nullptr, "Representative name", 0, FF_KEEP_CF};
};
