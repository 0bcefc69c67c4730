#include "CMultiProvsTaxMgr.h"

#include <QFileInfo>
#include <QLibrary>

#include "BwMessageHook.h"
#include "BwUtils.h"
#include "CTaxData_Form.h"
#include "FormPredicates.h"
#include "FormTables.h"

namespace {
void zeroT1Amount(CTaxData_Form *t1, const char *key)
{
    if (!t1)
        return;
    if (CField *f = t1->findField(QString::fromLatin1(key)))
        f->setValue(0.0);
}
} // namespace

CMultiProvsTaxMgr::CMultiProvsTaxMgr(int mode, DependantInfoStruct *depInfo) : m_mode(mode), m_depInfo(depInfo) {}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr()
{
    unloadAll();
}

bool CMultiProvsTaxMgr::libraryBaseName(int province, CString &baseName) const
{
    const char *base = Global_Provs_Info[province].libBaseName;
    baseName = CString(base ? base : "");
    return !baseName.IsEmpty();
}

bool CMultiProvsTaxMgr::loadLibrary(QLibrary &library)
{
    return library.load();
}

CProvincialTaxManager *CMultiProvsTaxMgr::getManager(int province, bool reload)
{
    if (province < 0 || province >= kSlots || !IsProvinceSupported(province))
        return nullptr;
    if (reload)
        unloadAll();
    if (m_managers[province])
        return m_managers[province];

    CString baseName;
    if (!libraryBaseName(province, baseName) || baseName.IsEmpty())
        return nullptr;
    // The program's own folder first: a library found there is loaded by its
    // full path, so nothing earlier on the platform's search path can stand
    // in for it.  The bare name (platform search) is only the fallback.
    CString fullPath;
    getOSLibFilename(baseName, fullPath);
    if (fullPath.IsEmpty())
        return nullptr;
    const QFileInfo info(fullPath);
    const QString loadName = info.isFile() ? QString(fullPath) : info.fileName();

    auto *library = new QLibrary(loadName);
    if (!loadLibrary(*library)) {
        delete library;
        library = new QLibrary(loadName);
        if (!loadLibrary(*library)) {
            delete library;
            messageHook()->information(nullptr, QStringLiteral("file path"), fullPath);
            return nullptr;
        }
    }

    auto entry = reinterpret_cast<GetTaxManagerFn>(library->resolve("GetTaxManager"));
    CProvincialTaxManager *manager = entry ? entry() : nullptr;
    if (!manager) {
        library->unload();
        delete library;
        return nullptr;
    }
    manager->setDepInfo(m_depInfo);
    m_managers[province] = manager;
    m_libraries[province] = library;
    return manager;
}

void CMultiProvsTaxMgr::unloadAll()
{
    // The manager's code lives in its library: delete it before unloading.
    for (int i = 0; i < kSlots; ++i) {
        delete m_managers[i];
        m_managers[i] = nullptr;
        if (m_libraries[i]) {
            m_libraries[i]->unload();
            delete m_libraries[i];
            m_libraries[i] = nullptr;
        }
    }
}

void CMultiProvsTaxMgr::loadedProvinces(QList<int> &provinces) const
{
    for (int i = 0; i < kSlots; ++i)
        if (m_managers[i])
            provinces.append(i);
}

CProvincialTaxManager *CMultiProvsTaxMgr::firstManager() const
{
    for (auto *m : m_managers)
        if (m)
            return m;
    return nullptr;
}

CProvincialTaxManager *CMultiProvsTaxMgr::currentManager() const
{
    for (auto *m : m_managers)
        if (m && m->getProvince() == m_currentProvince)
            return m;
    return nullptr;
}

CTaxData_Form *CMultiProvsTaxMgr::createForm(int formCode, bool listed)
{
    CProvincialTaxManager *m = m_mode ? getManager(getFormProv(formCode), false) : firstManager();
    return m ? m->createProvincialForm(formCode, listed) : nullptr;
}

bool CMultiProvsTaxMgr::releaseForm(CTaxData_Form *form, bool listed)
{
    for (auto *m : m_managers)
        if (m && m->releaseForm(form, listed))
            return true;
    return false;
}

int CMultiProvsTaxMgr::counterpartFormType(int formCode)
{
    CProvincialTaxManager *m = firstManager();
    return m ? m->getCounterpartForm(formCode) : 0;
}

CTaxData_Form *CMultiProvsTaxMgr::createWizardData()
{
    CProvincialTaxManager *m = firstManager();
    return m ? m->createWizardData() : nullptr;
}

bool CMultiProvsTaxMgr::releaseWizardData()
{
    bool all = true;
    for (auto *m : m_managers)
        if (m && !m->releaseWizardData())
            all = false;
    return all;
}

void CMultiProvsTaxMgr::applyWizardData()
{
    for (auto *m : m_managers)
        if (m)
            m->applyWizardData();
}

void CMultiProvsTaxMgr::syncFromShared()
{
    for (auto *m : m_managers)
        if (m)
            m->syncFromShared();
}

void CMultiProvsTaxMgr::setTaxFormInfo(CTaxData_Form *t1, CTaxData_Form *sch5)
{
    for (auto *m : m_managers)
        if (m)
            m->setTaxFormInfo(t1, sch5);
}

void CMultiProvsTaxMgr::initNewReturn(CTaxData_Form *t1, CTaxData_Form *sch5)
{
    for (auto *m : m_managers)
        if (m)
            m->initNewReturn(t1, sch5);
}

void CMultiProvsTaxMgr::stage0Step(bool changedIsWizardData, int changedType, CTaxData_Form *t1)
{
    for (auto *m : m_managers)
        if (m)
            m->stage0Step(changedIsWizardData, changedType, t1);
}

void CMultiProvsTaxMgr::stage4StepA(CTaxData_Form *t1)
{
    for (auto *m : m_managers)
        if (m)
            m->stage4StepA(t1);
}

void CMultiProvsTaxMgr::stage4StepB(CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch3,
                                    CTaxData_Form *worksheet, CTaxData_Form *sch5, CTaxData_Form *sch9,
                                    CTaxData_Form *sch11, CTaxData_Form *t1206, const TaxFormList *foreignTaxForms,
                                    CTaxData_Form *t691, CTaxData_Form *t1219)
{
    for (auto *m : m_managers)
        if (m)
            m->stage4StepB(t1, sch2, sch3, worksheet, sch5, sch9, sch11, t1206, foreignTaxForms, t691, t1219);
}

void CMultiProvsTaxMgr::stage5StepA(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch2, CTaxData_Form *sch3,
                                    CTaxData_Form *sch9, CTaxData_Form *t1206, const TaxFormList *foreignTaxForms,
                                    CTaxData_Form *t691, CTaxData_Form *t1219, CTaxData_Form *t2017)
{
    // Every manager adds its share; start from nothing on each pass.
    zeroT1Amount(t1, kT1ProvincialTaxKey);
    for (auto *m : m_managers)
        if (m)
            m->stage5StepA(t1, t2203, sch2, sch3, sch9, t1206, foreignTaxForms, t691, t1219, t2017);
}

void CMultiProvsTaxMgr::stage5StepB(int code, CTaxData_Form *data)
{
    for (auto *m : m_managers)
        if (m)
            m->stage5StepB(code, data);
}

void CMultiProvsTaxMgr::stage5StepC(int code, CTaxData_Form *data)
{
    for (auto *m : m_managers)
        if (m)
            m->stage5StepC(code, data);
}

void CMultiProvsTaxMgr::stage5StepD(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch5,
                                    const TaxFormList *foreignTaxForms)
{
    zeroT1Amount(t1, kT1ProvincialCreditsKey);
    for (auto *m : m_managers)
        if (m)
            m->stage5StepD(t1, t2203, sch5, foreignTaxForms);
}

void CMultiProvsTaxMgr::instalmentStep(bool flag, CTaxData_Form *t1, CTaxData_Form *t1ks)
{
    for (auto *m : m_managers)
        if (m)
            m->instalmentStep(flag, t1, t1ks);
}

void CMultiProvsTaxMgr::exchangeCoupled1(CMultiProvsTaxMgr *partner)
{
    if (m_mode || !partner)
        return;
    CProvincialTaxManager *mine = firstManager();
    CProvincialTaxManager *theirs = partner->firstManager();
    if (mine && theirs)
        mine->exchangeCoupled1(theirs);
}

void CMultiProvsTaxMgr::exchangeCoupled2(CMultiProvsTaxMgr *partner)
{
    if (m_mode || !partner)
        return;
    CProvincialTaxManager *mine = firstManager();
    CProvincialTaxManager *theirs = partner->firstManager();
    if (mine && theirs)
        mine->exchangeCoupled2(theirs);
}

void CMultiProvsTaxMgr::exchangeCoupled3(CMultiProvsTaxMgr *partner)
{
    if (m_mode || !partner)
        return;
    CProvincialTaxManager *mine = firstManager();
    CProvincialTaxManager *theirs = partner->firstManager();
    if (mine && theirs)
        mine->exchangeCoupled3(theirs);
}

int CMultiProvsTaxMgr::checkFilingEligibility()
{
    for (auto *m : m_managers) {
        if (!m)
            continue;
        const int code = m->checkFilingEligibility();
        if (code != 0)
            return code;
    }
    return 0;
}

bool CMultiProvsTaxMgr::getAmount(int id, double &out)
{
    CProvincialTaxManager *m = currentManager();
    return m ? m->getAmount(id, out) : false;
}

void CMultiProvsTaxMgr::setAmount(int id, double value)
{
    if (CProvincialTaxManager *m = currentManager())
        m->setAmount(id, value);
}

void CMultiProvsTaxMgr::validate(ProvMessageList &messages, CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch5,
                                 CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t691, CTaxData_Form *t1206)
{
    for (auto *m : m_managers)
        if (m)
            m->validate(messages, t1, sch2, sch5, sch9, sch11, t691, t1206);
}

void CMultiProvsTaxMgr::validateCouple(ProvMessageList &messages, CMultiProvsTaxMgr *partner)
{
    if (m_mode || !partner)
        return;
    CProvincialTaxManager *mine = firstManager();
    CProvincialTaxManager *theirs = partner->firstManager();
    if (mine && theirs)
        mine->validateCouple(messages, theirs);
}

bool CMultiProvsTaxMgr::confirmWarnings(CTaxData_Form *t1, CTaxData_Form *sch11, QWidget *parent)
{
    for (auto *m : m_managers) {
        if (!m)
            continue;
        QStringList warnings;
        m->getReviewWarnings(t1, sch11, warnings);
        for (const QString &text : warnings)
            if (!bwAskYesNo(parent, QStringLiteral("Wrenfold Warning Message"), QStringList{text}))
                return false;
    }
    return true;
}

void CMultiProvsTaxMgr::calcInstalmentPart(CTaxData_Form *t1ks, CTaxData_Form *t2203, CTaxData_Form *sch5,
                                           CTaxData_Form *sch9)
{
    for (auto *m : m_managers)
        if (m)
            m->calcInstalmentPart(t1ks, t2203, sch5, sch9);
}

void CMultiProvsTaxMgr::getIncomeThresholds(QList<double> &thresholds)
{
    if (CProvincialTaxManager *m = firstManager())
        m->getIncomeThresholds(thresholds);
}

bool CMultiProvsTaxMgr::allCreditsUsed()
{
    CProvincialTaxManager *m = firstManager();
    return m ? m->allCreditsUsed() : false;
}
