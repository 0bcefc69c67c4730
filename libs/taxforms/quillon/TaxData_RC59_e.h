#pragma once
// Form: RC59 - Business consent for offline access.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class TaxData_RC59_e : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "RC59 - Business consent for offline access")
public:
    static constexpr int kFormCode = kTypeCodeOf<TaxData_RC59_e>;
    explicit TaxData_RC59_e(QObject *parent = nullptr);

    CStringField businessNumber{this, "businessNumber", nullptr, "Business number", 0, FF_KEEP_CF};
    CStringField representativeName{this, "representativeName", nullptr, "Representative name", 0, FF_KEEP_CF};
};
