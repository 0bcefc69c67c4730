#pragma once
// One person's provincial tax managers: loads a province's tax library on
// first use, keeps its manager and library by province code, and hands each
// operation to one chosen manager or to every loaded one in province order.
#include <QList>
#include <QStringList>
#include "CProvincialTaxManager.h"
#include "CString.h"

class QLibrary;
class QWidget;

class CMultiProvsTaxMgr
{
public:
    static constexpr int kSlots = 14; // province codes 0..13
    // T1 amounts the managers add their provincial tax and their provincial
    // credits to in stage 5; each starts from 0 there.
    static constexpr const char *kT1ProvincialTaxKey = "provincialTax";
    static constexpr const char *kT1ProvincialCreditsKey = "provincialCredits";

    // mode: non-zero = a form goes to the manager of its own province,
    // 0 = a form goes to the first loaded manager.
    CMultiProvsTaxMgr(int mode, DependantInfoStruct *depInfo);
    virtual ~CMultiProvsTaxMgr();

    CMultiProvsTaxMgr(const CMultiProvsTaxMgr &) = delete;
    CMultiProvsTaxMgr &operator=(const CMultiProvsTaxMgr &) = delete;

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    int currentProvince() const { return m_currentProvince; }

    CProvincialTaxManager *getManager(int province, bool reload);
    void unloadAll();
    void setCurrentProvince(int province) { m_currentProvince = province; }
    void loadedProvinces(QList<int> &provinces) const;

    CTaxData_Form *createForm(int formCode, bool listed);
    bool releaseForm(CTaxData_Form *form, bool listed);
    int counterpartFormType(int formCode);
    CTaxData_Form *createWizardData();
    bool releaseWizardData();
    void applyWizardData();
    void syncFromShared();
    void setTaxFormInfo(CTaxData_Form *t1, CTaxData_Form *sch5);
    void initNewReturn(CTaxData_Form *t1, CTaxData_Form *sch5);

    void stage0Step(bool changedIsWizardData, int changedType, CTaxData_Form *t1);
    void stage4StepA(CTaxData_Form *t1);
    void stage4StepB(CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch3, CTaxData_Form *worksheet,
                     CTaxData_Form *sch5, CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t1206,
                     const TaxFormList *foreignTaxForms, CTaxData_Form *t691, CTaxData_Form *t1219);
    void stage5StepA(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch2, CTaxData_Form *sch3,
                     CTaxData_Form *sch9, CTaxData_Form *t1206, const TaxFormList *foreignTaxForms, CTaxData_Form *t691,
                     CTaxData_Form *t1219, CTaxData_Form *t2017);
    void stage5StepB(int code, CTaxData_Form *data);
    void stage5StepC(int code, CTaxData_Form *data);
    void stage5StepD(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch5, const TaxFormList *foreignTaxForms);
    void instalmentStep(bool flag, CTaxData_Form *t1, CTaxData_Form *t1ks);

    void exchangeCoupled1(CMultiProvsTaxMgr *partner);
    void exchangeCoupled2(CMultiProvsTaxMgr *partner);
    void exchangeCoupled3(CMultiProvsTaxMgr *partner);

    int checkFilingEligibility();
    bool getAmount(int id, double &out);
    void setAmount(int id, double value);
    void validate(ProvMessageList &messages, CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch5,
                  CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t691, CTaxData_Form *t1206);
    void validateCouple(ProvMessageList &messages, CMultiProvsTaxMgr *partner);
    // Asks every manager's review warnings as Yes/No questions over parent
    // (the caller's window; null: no parent); false at the first No.
    bool confirmWarnings(CTaxData_Form *t1, CTaxData_Form *sch11, QWidget *parent = nullptr);
    void calcInstalmentPart(CTaxData_Form *t1ks, CTaxData_Form *t2203, CTaxData_Form *sch5, CTaxData_Form *sch9);
    void getIncomeThresholds(QList<double> &thresholds);
    bool allCreditsUsed();

protected:
    // The library base name of a province; false when the province table
    // gives none.  Tests point provinces at their own libraries here.
    virtual bool libraryBaseName(int province, CString &baseName) const;
    // One load attempt.
    virtual bool loadLibrary(QLibrary &library);

private:
    CProvincialTaxManager *firstManager() const;
    CProvincialTaxManager *currentManager() const;

    CProvincialTaxManager *m_managers[kSlots] = {};
    QLibrary *m_libraries[kSlots] = {};
    int m_mode;
    int m_currentProvince = 0;
    DependantInfoStruct *m_depInfo;
};
