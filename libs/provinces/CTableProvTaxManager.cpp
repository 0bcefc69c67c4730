#include "AmountRules.h"
#include "CTableProvTaxManager.h"

#include <QtGlobal>

#include "CMultiProvsTaxMgr.h"
#include "FormTables.h"
#include "ProvincialRates.h"
#include "provincial/TaxData_ProvSch11.h"
#include "provincial/TaxData_ProvTax.h"
#include "provincial/TaxData_ProvWizard.h"

#ifndef WF_PROVINCE_CODE
#error "WF_PROVINCE_CODE names the province this library is built for"
#endif

namespace {
constexpr int kSch2 = FORM_SCH2;
constexpr int kSch11 = FORM_SCH11;

double amountOf(const CTaxData_Form *form, const char *key)
{
    const CField *f = form ? form->findField(QString::fromLatin1(key)) : nullptr;
    return f ? f->value().toDouble() : 0.0;
}

void addToAmount(CTaxData_Form *form, const char *key, double value)
{
    if (CField *f = form ? form->findField(QString::fromLatin1(key)) : nullptr)
        f->setValue(f->value().toDouble() + value);
}

} // namespace

CTableProvTaxManager::CTableProvTaxManager(int province, const ProvincialRates &rates)
    : CProvincialTaxManager(province), m_rates(rates)
{}

// The forms and the wizard data belong to the person; they are not touched
// here, so the person may outlive this manager (and this library).
CTableProvTaxManager::~CTableProvTaxManager() = default;

CTaxData_Form *CTableProvTaxManager::createProvincialForm(int formCode, bool listed)
{
    CTaxData_Form *form = nullptr;
    if (formCode == m_rates.taxForm)
        form = new TaxData_ProvTax(formCode);
    else if (formCode == m_rates.tuitionForm)
        form = new TaxData_ProvSch11(formCode);
    if (!form)
        return nullptr;
    form->setMainTaxProvince(m_province);
    // An unlisted object is the caller's scratch copy, not the person's form.
    if (listed) {
        m_forms.removeAll(QPointer<CTaxData_Form>());
        m_forms.append(form);
    }
    return form;
}

int CTableProvTaxManager::getCounterpartForm(int formCode)
{
    if (formCode == kSch2)
        return m_rates.taxForm;
    if (formCode == m_rates.taxForm)
        return kSch2;
    if (formCode == kSch11)
        return m_rates.tuitionForm;
    if (formCode == m_rates.tuitionForm)
        return kSch11;
    return 0;
}

CTaxData_Form *CTableProvTaxManager::createWizardData()
{
    auto *data = new TaxData_ProvWizard;
    data->province = m_province;
    m_wizards.append(data);
    return data;
}

// The person leaves its provincial wizard data to this manager to delete.
// True also when there is nothing to release: with several managers the
// person deletes an object itself only when one of them says no, and the
// object may well be another manager's.
bool CTableProvTaxManager::releaseWizardData()
{
    for (const QPointer<TaxData_ProvWizard> &w : qAsConst(m_wizards))
        delete w.data();
    m_wizards.clear();
    return true;
}

TaxData_ProvWizard *CTableProvTaxManager::wizard() const
{
    for (int i = m_wizards.size() - 1; i >= 0; --i)
        if (m_wizards.at(i))
            return m_wizards.at(i).data();
    return nullptr;
}

void CTableProvTaxManager::applyWizardData()
{
    const TaxData_ProvWizard *data = wizard();
    if (!data)
        return;
    if (TaxData_ProvSch11 *s11 = tuitionForm())
        s11->carryForwardPrior = double(data->priorTuition);
}

CTaxData_Form *CTableProvTaxManager::findForm(int formCode) const
{
    for (const QPointer<CTaxData_Form> &f : m_forms)
        if (f && f->getType() == formCode)
            return f.data();
    return nullptr;
}

TaxData_ProvTax *CTableProvTaxManager::taxForm() const
{
    return qobject_cast<TaxData_ProvTax *>(findForm(m_rates.taxForm));
}

TaxData_ProvSch11 *CTableProvTaxManager::tuitionForm() const
{
    return qobject_cast<TaxData_ProvSch11 *>(findForm(m_rates.tuitionForm));
}

void CTableProvTaxManager::stage4StepB(CTaxData_Form *t1, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                       CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                       const TaxFormList *, CTaxData_Form *, CTaxData_Form *)
{
    TaxData_ProvTax *tax = taxForm();
    TaxData_ProvSch11 *s11 = tuitionForm();
    const double rate = m_rates.rates[0];
    const double income = qMax(0.0, amountOf(t1, "L26000"));
    const double taxOnIncome = provincialBracketTax(m_rates, income);
    const double spouse = tax ? qMax(0.0, double(tax->spouseUnusedAmount)) : 0.0;

    // Tuition is claimed only as far as it is needed to bring the tax to 0;
    // the rest is carried to next year.
    double tuition = 0.0;
    if (s11) {
        const double available = qMax(0.0, double(s11->carryForwardPrior)) + qMax(0.0, double(s11->currentTuition));
        const double needed = qMax(0.0, taxOnIncome / rate - m_rates.basicAmount - spouse);
        tuition = qMin(available, needed);
        s11->availableTotal = available;
        s11->claimed = tuition;
        s11->carryForwardNext = available - tuition;
    }
    if (!tax)
        return;
    const double credits = (m_rates.basicAmount + spouse + tuition) * rate;
    tax->taxableIncome = income;
    tax->taxOnIncome = taxOnIncome;
    tax->basicAmount = m_rates.basicAmount;
    tax->spouseTransfer = spouse;
    tax->tuitionClaimed = tuition;
    tax->creditRate = rate;
    tax->nonRefCredits = credits;
    tax->provincialTax = qMax(0.0, taxOnIncome - credits);
    tax->unusedCredits = qMax(0.0, credits - taxOnIncome);
}

void CTableProvTaxManager::stage5StepA(CTaxData_Form *t1, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                       CTaxData_Form *, CTaxData_Form *, const TaxFormList *, CTaxData_Form *,
                                       CTaxData_Form *, CTaxData_Form *)
{
    // The holder cleared the T1's provincial tax; every province adds its own.
    if (TaxData_ProvTax *tax = taxForm())
        addToAmount(t1, CMultiProvsTaxMgr::kT1ProvincialTaxKey, double(tax->provincialTax));
}

bool CTableProvTaxManager::getAmount(int id, double &out)
{
    switch (id) {
    case AMT_PRIOR_TUITION:
        if (TaxData_ProvSch11 *s11 = tuitionForm()) {
            out = double(s11->carryForwardPrior);
            return true;
        }
        return false;
    case AMT_INSTALMENT_ADDITION1:
    case AMT_INSTALMENT_ADDITION2:
        // The province's tax reaches the net tax owing through line 42800,
        // and its only credits are non-refundable ones already set against
        // that tax: nothing to add.
        if (taxForm()) {
            out = 0.0;
            return true;
        }
        return false;
    default: return false;
    }
}

void CTableProvTaxManager::setAmount(int id, double value)
{
    if (id != AMT_PRIOR_TUITION)
        return;
    if (TaxData_ProvSch11 *s11 = tuitionForm())
        s11->carryForwardPrior = value;
}

void CTableProvTaxManager::validate(ProvMessageList &messages, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                                    CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *)
{
    const auto negative = [&](int formCode, const char *what) {
        messages.append(
            CString(QStringLiteral("%1: %2 cannot be negative.")
                        .arg(QString::fromUtf8(Global_Forms_Info[formCode].shortName), QString::fromUtf8(what))));
    };
    if (TaxData_ProvTax *tax = taxForm())
        if (tax->spouseUnusedAmount < 0 && isAmountPresent(tax->spouseUnusedAmount))
            negative(m_rates.taxForm, "the spouse's unused amounts");
    if (TaxData_ProvSch11 *s11 = tuitionForm()) {
        if (s11->carryForwardPrior < 0 && isAmountPresent(s11->carryForwardPrior))
            negative(m_rates.tuitionForm, "the unused tuition amount from last year");
        if (s11->currentTuition < 0 && isAmountPresent(s11->currentTuition))
            negative(m_rates.tuitionForm, "the tuition fees");
    }
}

void CTableProvTaxManager::getIncomeThresholds(QList<double> &thresholds)
{
    for (int i = 0; i + 1 < m_rates.bracketCount; ++i)
        thresholds.append(m_rates.limits[i]);
}

bool CTableProvTaxManager::allCreditsUsed()
{
    const TaxData_ProvTax *tax = taxForm();
    return !tax || !isAmountPresent(tax->unusedCredits);
}

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    const ProvincialRates *rates = findProvincialRates(WF_PROVINCE_CODE);
    return rates ? new CTableProvTaxManager(WF_PROVINCE_CODE, *rates) : nullptr;
}
