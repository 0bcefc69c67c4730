// A scripted provincial manager for the tests of the manager holder: it
// creates a form of any code, says which province answered, and gives fixed
// review warnings, so that the tests can see which manager was asked and in
// which order.  Built for two province codes.
#include <QStringList>

#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "provincial/TaxData_ProvTax.h"
#include "provincial/TaxData_ProvWizard.h"

#ifndef WF_PROVINCE_CODE
#error "WF_PROVINCE_CODE names the province this library is built for"
#endif

namespace {
class CTestProvTaxManager : public CProvincialTaxManager
{
public:
    // setAmount ids that script the answers.  The tuition id answers with the
    // province code, so a test sees which library answered.
    enum { SET_RELEASE_WIZARD = 1, SET_FILING_CODE = 2, AMT_PROVINCE = AMT_PRIOR_TUITION, AMT_EXCHANGE_PARTNER = 200 };

    CTestProvTaxManager() : CProvincialTaxManager(WF_PROVINCE_CODE) {}

    CTaxData_Form *createProvincialForm(int formCode, bool) override
    {
        auto *form = new TaxData_ProvTax(formCode);
        form->setMainTaxProvince(m_province);
        return form;
    }
    bool releaseForm(CTaxData_Form *form, bool) override
    {
        // Takes only the objects marked for this province.
        if (form->objectName() != QStringLiteral("release:%1").arg(m_province))
            return false;
        delete form;
        return true;
    }
    int getCounterpartForm(int formCode) override { return formCode * 100 + m_province; }
    CTaxData_Form *createWizardData() override
    {
        auto *w = new TaxData_ProvWizard;
        w->province = m_province;
        return w;
    }
    bool releaseWizardData() override { return m_releaseWizard; }
    int checkFilingEligibility() override { return m_filingCode; }
    bool getAmount(int id, double &out) override
    {
        if (id == AMT_PROVINCE)
            out = m_province;
        else if (id == AMT_EXCHANGE_PARTNER)
            out = m_exchangePartner;
        else
            return false;
        return true;
    }
    void setAmount(int id, double value) override
    {
        if (id == SET_RELEASE_WIZARD)
            m_releaseWizard = value != 0;
        else if (id == SET_FILING_CODE)
            m_filingCode = int(value);
    }
    void validate(ProvMessageList &messages, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *, CTaxData_Form *,
                  CTaxData_Form *, CTaxData_Form *, CTaxData_Form *) override
    {
        messages.append(CString(QStringLiteral("validate %1").arg(m_province)));
    }
    void validateCouple(ProvMessageList &messages, CProvincialTaxManager *partner) override
    {
        messages.append(CString(QStringLiteral("couple %1 %2").arg(m_province).arg(partner->getProvince())));
    }
    void exchangeCoupled1(CProvincialTaxManager *partner) override { m_exchangePartner = partner->getProvince(); }
    void getReviewWarnings(CTaxData_Form *, CTaxData_Form *, QStringList &warnings) override
    {
        if (m_province == 5)
            warnings << QStringLiteral("warning A") << QStringLiteral("warning B");
        else
            warnings << QStringLiteral("warning C");
    }
    void getIncomeThresholds(QList<double> &thresholds) override { thresholds.append(m_province); }
    bool allCreditsUsed() override { return m_province == 9; }

private:
    bool m_releaseWizard = true;
    int m_filingCode = 0;
    int m_exchangePartner = 0;
};
} // namespace

extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    return new CTestProvTaxManager;
}
