#pragma once
// The tax manager of one province, driven by the province's row of the rates
// table.  Every provincial library is this source built for its province.
#include <QList>
#include <QPointer>
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"

struct ProvincialRates;
class TaxData_ProvTax;
class TaxData_ProvSch11;
class TaxData_ProvWizard;

class CTableProvTaxManager : public CProvincialTaxManager
{
public:
    CTableProvTaxManager(int province, const ProvincialRates &rates);
    ~CTableProvTaxManager() override;

    CTaxData_Form *createProvincialForm(int formCode, bool listed) override;
    int getCounterpartForm(int formCode) override;
    CTaxData_Form *createWizardData() override;
    bool releaseWizardData() override;
    void applyWizardData() override;
    void stage4StepB(CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch3, CTaxData_Form *worksheet,
                     CTaxData_Form *sch5, CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t1206,
                     const TaxFormList *foreignTaxForms, CTaxData_Form *t691, CTaxData_Form *t1219) override;
    void stage5StepA(CTaxData_Form *t1, CTaxData_Form *t2203, CTaxData_Form *sch2, CTaxData_Form *sch3,
                     CTaxData_Form *sch9, CTaxData_Form *t1206, const TaxFormList *foreignTaxForms, CTaxData_Form *t691,
                     CTaxData_Form *t1219, CTaxData_Form *t2017) override;
    bool getAmount(int id, double &out) override;
    void setAmount(int id, double value) override;
    void validate(ProvMessageList &messages, CTaxData_Form *t1, CTaxData_Form *sch2, CTaxData_Form *sch5,
                  CTaxData_Form *sch9, CTaxData_Form *sch11, CTaxData_Form *t691, CTaxData_Form *t1206) override;
    void getIncomeThresholds(QList<double> &thresholds) override;
    bool allCreditsUsed() override;

private:
    CTaxData_Form *findForm(int formCode) const;
    TaxData_ProvTax *taxForm() const;
    TaxData_ProvSch11 *tuitionForm() const;
    TaxData_ProvWizard *wizard() const;

    const ProvincialRates &m_rates;
    // The province's forms this manager made for the person's lists; the
    // person owns and deletes them.
    QList<QPointer<CTaxData_Form>> m_forms;
    // The wizard data this manager made; released by releaseWizardData.
    QList<QPointer<TaxData_ProvWizard>> m_wizards;
};
