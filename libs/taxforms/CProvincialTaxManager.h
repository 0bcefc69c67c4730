#pragma once
// The interface every provincial tax library implements.  A library exports
// "GetTaxManager", which hands out one manager for its province; the program
// reaches the manager only through CMultiProvsTaxMgr.
//
// The virtual operations are declared in the order of the interface's table
// of virtual operations, and each has the result a library gets when it does
// not override it.  Do not reorder them: the libraries are built against this
// layout.
//
// Form arguments are the person's form objects of the codes their names say
// (t1 = the T1, sch5 = Schedule 5, ...); any of them may be null when the
// person has no such form.  The objects stay owned by the person.
#include <QList>
#include <QStringList>
#include "CString.h"

class CTaxData_Form;
class DependantInfoStruct;

// A list of form objects handed to the calculation steps (the foreign tax
// credit forms of a person); the objects stay owned by the person.
using TaxFormList = QList<CTaxData_Form *>;
// The messages a validation appends to.
using ProvMessageList = QList<CString>;

class CProvincialTaxManager
{
public:
    // Amount ids of getAmount/setAmount that the program asks by name.
    enum AmountId {
        AMT_PRIOR_TUITION = 11001, // provincial tuition amount carried from last year
        // What the instalment calculation adds to the net tax owing for the
        // province: provincial credits that the federal chart leaves out.
        AMT_INSTALMENT_ADDITION1 = 63855,
        AMT_INSTALMENT_ADDITION2 = 63856,
    };

    explicit CProvincialTaxManager(int province);
    virtual ~CProvincialTaxManager();

    CProvincialTaxManager(const CProvincialTaxManager &) = delete;
    CProvincialTaxManager &operator=(const CProvincialTaxManager &) = delete;

    virtual int getProvince() const;
    virtual void initNewReturn(CTaxData_Form *t1, CTaxData_Form *sch5);
    virtual void notifyForm(int formCode, DependantInfoStruct *depInfo);
    virtual void unusedOp6(int value, CTaxData_Form *t1);
    virtual CTaxData_Form *createProvincialForm(int formCode, bool listed);
    // True when the manager disposed of the object itself.
    virtual bool releaseForm(CTaxData_Form *form, bool listed);
    virtual int formAction(int formCode, int a, int b);
    // The paired federal or provincial form code, 0 for none.
    virtual int getCounterpartForm(int formCode);
    virtual CTaxData_Form *createWizardData();
    virtual bool releaseWizardData();
    virtual void applyWizardData();
    virtual void syncFromShared();
    virtual void unusedOp15();
    virtual void unusedOp16();
    virtual void unusedOp17();
    virtual void stage4StepA(CTaxData_Form *t1);
    virtual void stage5StepD(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch5,
                             const TaxFormList *foreignTaxForms);
    virtual void stage0Step(bool changedIsWizardData, int changedType, CTaxData_Form *t1);
    virtual void stage4StepB(CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch3, CTaxData_Form *worksheet,
                             CTaxData_Form *sch5, CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t1206,
                             const TaxFormList *foreignTaxForms, CTaxData_Form *t691, CTaxData_Form *t1219);
    virtual void stage5StepA(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch2, CTaxData_Form *sch3,
                             CTaxData_Form *sch9, CTaxData_Form *t1206, const TaxFormList *foreignTaxForms,
                             CTaxData_Form *t691, CTaxData_Form *t1219, CTaxData_Form *t2017);
    virtual void stage5StepB(int code, CTaxData_Form *data);
    virtual void stage5StepC(int code, CTaxData_Form *data);
    virtual void instalmentStep(bool flag, CTaxData_Form *t1, CTaxData_Form *t1ks);
    virtual void exchangeCoupled1(CProvincialTaxManager *partner);
    virtual void exchangeCoupled2(CProvincialTaxManager *partner);
    virtual void exchangeCoupled3(CProvincialTaxManager *partner);
    // 0 = no objection to filing, otherwise the province's code.
    virtual int checkFilingEligibility();
    // True when the id is known; out is written only then.
    virtual bool getAmount(int id, double &out);
    virtual void unusedOp31(int a, double b);
    virtual void unusedOp32(int a, double b);
    virtual void setAmount(int id, double value);
    virtual void validate(ProvMessageList &messages, CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch5,
                          CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t691, CTaxData_Form *t1206);
    virtual void validateCouple(ProvMessageList &messages, CProvincialTaxManager *partner);
    // Appends one text per warning.
    virtual void getReviewWarnings(CTaxData_Form *t1, CTaxData_Form *sch11, QStringList &warnings);
    virtual void calcInstalmentPart(CTaxData_Form *t1ks, CTaxData_Form *t2203, CTaxData_Form *sch5,
                                    CTaxData_Form *sch9);
    // Appends the province's income thresholds.
    virtual void getIncomeThresholds(QList<double> &thresholds);
    virtual bool allCreditsUsed();

    void setDepInfo(DependantInfoStruct *depInfo);
    void setTaxFormInfo(CTaxData_Form *t1, CTaxData_Form *sch5);

protected:
    int m_province;
    DependantInfoStruct *m_depInfo = nullptr;
    CTaxData_Form *m_t1 = nullptr;
    CTaxData_Form *m_sch5 = nullptr;
};

// The entry point of a provincial library.
extern "C" {
typedef CProvincialTaxManager *(*GetTaxManagerFn)();
}
