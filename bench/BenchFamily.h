#pragma once
// The large return every benchmark works on: a non-resident T1 with its
// mandatory forms, multiple-instance statements and slips with their amounts
// filled, for one person or a coupled family.
#include <memory>

#include "CField.h"
#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxEnums.h"

namespace BenchFamily {
constexpr unsigned char kEdition = 2;

// What varies between the benchmarks' returns.
struct Fill
{
    int firstSlip = SLIP_T4; // slip codes firstSlip .. firstSlip + slipKinds - 1, in turn
    int slipKinds = 5;
    bool inputsOnly = false; // leave calculated fields alone
    bool withNote = true;
};

inline void fillAmounts(CTaxData_Form *object, double amount, bool inputsOnly)
{
    for (CField *f : object->fields())
        if (f->kind() == CField::KindFloat && !(inputsOnly && f->isCalculated()))
            f->setValue(QVariant(amount));
}

inline void fillPerson(IndividualTaxData &p, int forms, int slips, const Fill &how)
{
    p.setProvinceCode(PROV_NONRESIDENT);
    p.insertForm(FORM_T1, 0, true, 0, false);
    p.insertForm(FORM_T1KS, 0, true, 0, false);
    p.addMandatoryFormsAndWizards(kEdition);
    const int formTypes[] = {FORM_T776, FORM_T777, FORM_T2042, FORM_T1M};
    for (int i = 0; i < forms; ++i)
        fillAmounts(p.insertForm(formTypes[i % 4], 0, true, 0, false)->object, 1000.0 + i, how.inputsOnly);
    for (int i = 0; i < slips; ++i)
        fillAmounts(p.insertSlip(how.firstSlip + i % how.slipKinds, 0, 0)->object, 10.0 + i, how.inputsOnly);
    if (how.withNote)
        p.insertNote(1);
}

// Both persons filled alike, with the twelve shared dependant records.
inline std::unique_ptr<FamilyTaxData> coupledFamily(int forms, int slips, const Fill &how)
{
    std::unique_ptr<FamilyTaxData> f(new FamilyTaxData(0));
    fillPerson(*f->self(), forms, slips, how);
    fillPerson(*f->spouse(), forms, slips, how);
    f->dependantInfo().AllocData(12);
    return f;
}
} // namespace BenchFamily
