// A return holding one object of every form, for testing the report engine.
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

#include "CTaxData_Form.h"
#include "FormFactory.h"
#include "FormPredicates.h"
#include "TaxEnums.h"

void IndividualTaxData::createAllForms()
{
    // Marked as printed, as a print marks a return.
    setStatus(1);
    // Every supported province's manager, so each provincial form comes from
    // its own library.
    QList<CProvincialTaxManager *> managers;
    for (int province = 1; province <= PROV_CODE_LAST_RESIDENT; ++province) {
        if (!IsProvinceSupported(province))
            continue;
        if (CProvincialTaxManager *m = m_provMgr.getManager(province, false))
            managers.append(m);
    }
    for (int code = 1; code <= FORM_CODE_LAST; ++code) {
        if (!getFormInfo(code) || IsFormExpired(code))
            continue;
        CTaxData_Form *form = nullptr;
        for (CProvincialTaxManager *m : managers)
            if ((form = m->createProvincialForm(code, true)))
                break;
        if (!form)
            form = createForm(code);
        if (!form)
            continue;
        form->setCoupledReturn(m_bCoupled);
        if (IsDependantForm(code))
            form->setDependantInfo(m_pDepInfo);
        form->prepareTestForm();
        // The engine's test input, never opened as a return: no ids, no links.
        auto *entry = new ReturnEntry;
        entry->type = code;
        entry->id = 0;
        entry->linkId = 0;
        entry->object = form;
        m_forms.append(entry);
    }
}

void FamilyTaxData::createAllForms()
{
    m_pSelf->createAllForms();
    m_pSpouse->setStatus(1);
}
