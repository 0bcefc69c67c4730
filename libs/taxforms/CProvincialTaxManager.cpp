#include "CProvincialTaxManager.h"

// Defaults for a library that does not override an operation: create and
// release nothing, compute nothing, know no amount, object to nothing.

CProvincialTaxManager::CProvincialTaxManager(int province) : m_province(province) {}

CProvincialTaxManager::~CProvincialTaxManager() = default;

int CProvincialTaxManager::getProvince() const
{
    return m_province;
}

void CProvincialTaxManager::initNewReturn(CTaxData_Form *, CTaxData_Form *) {}

void CProvincialTaxManager::notifyForm(int, DependantInfoStruct *) {}

void CProvincialTaxManager::unusedOp6(int, CTaxData_Form *) {}

CTaxData_Form *CProvincialTaxManager::createProvincialForm(int, bool)
{
    return nullptr;
}

bool CProvincialTaxManager::releaseForm(CTaxData_Form *, bool)
{
    return false;
}

int CProvincialTaxManager::formAction(int, int, int)
{
    return 0;
}

int CProvincialTaxManager::getCounterpartForm(int)
{
    return 0;
}

CTaxData_Form *CProvincialTaxManager::createWizardData()
{
    return nullptr;
}

bool CProvincialTaxManager::releaseWizardData()
{
    return false;
}

void CProvincialTaxManager::applyWizardData() {}

void CProvincialTaxManager::syncFromShared() {}

void CProvincialTaxManager::unusedOp15() {}

void CProvincialTaxManager::unusedOp16() {}

void CProvincialTaxManager::unusedOp17() {}

void CProvincialTaxManager::stage4StepA(CTaxData_Form *) {}

void CProvincialTaxManager::stage5StepD(CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, const TaxFormList *) {}

void CProvincialTaxManager::stage0Step(bool, int, CTaxData_Form *) {}

void CProvincialTaxManager::stage4StepB(CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                        CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                        const TaxFormList *, CTaxData_Form *, CTaxData_Form *)
{}

void CProvincialTaxManager::stage5StepA(CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                        CTaxData_Form *, CTaxData_Form *, const TaxFormList *, CTaxData_Form *,
                                        CTaxData_Form *, CTaxData_Form *)
{}

void CProvincialTaxManager::stage5StepB(int, CTaxData_Form *) {}

void CProvincialTaxManager::stage5StepC(int, CTaxData_Form *) {}

void CProvincialTaxManager::instalmentStep(bool, CTaxData_Form *, CTaxData_Form *) {}

void CProvincialTaxManager::exchangeCoupled1(CProvincialTaxManager *) {}

void CProvincialTaxManager::exchangeCoupled2(CProvincialTaxManager *) {}

void CProvincialTaxManager::exchangeCoupled3(CProvincialTaxManager *) {}

int CProvincialTaxManager::checkFilingEligibility()
{
    return 0;
}

bool CProvincialTaxManager::getAmount(int, double &)
{
    return false;
}

void CProvincialTaxManager::unusedOp31(int, double) {}

void CProvincialTaxManager::unusedOp32(int, double) {}

void CProvincialTaxManager::setAmount(int, double) {}

void CProvincialTaxManager::validate(ProvMessageList &, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                     CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *)
{}

void CProvincialTaxManager::validateCouple(ProvMessageList &, CProvincialTaxManager *) {}

void CProvincialTaxManager::getReviewWarnings(CTaxData_Form *, CTaxData_Form *, QStringList &) {}

void CProvincialTaxManager::calcInstalmentPart(CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *) {}

void CProvincialTaxManager::getIncomeThresholds(QList<double> &) {}

bool CProvincialTaxManager::allCreditsUsed()
{
    return true;
}

void CProvincialTaxManager::setDepInfo(DependantInfoStruct *depInfo)
{
    m_depInfo = depInfo;
}

void CProvincialTaxManager::setTaxFormInfo(CTaxData_Form *t1, CTaxData_Form *sch5)
{
    m_t1 = t1;
    m_sch5 = sch5;
}
