// The downloaded-data page of one person, stored with the record and shown
// by the Auto-Fill wizard before the user chooses what to import.  Every
// text from the agency is escaped on its way into the page.
#include "BwHtml.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxSlip.h"

namespace {

void item(CString &html, const std::string &value, const char *label, const char *fourth = "")
{
    toHtmlOneLineItem(html, value, label, fourth);
}

QString esc(const std::string &text)
{
    return htmlEscaped(text.c_str());
}

QString esc(const char *text)
{
    return htmlEscaped(text ? text : "");
}

// One carry-over section: heading with the record count, opening text, the
// records' lines each followed by a line break, closing text.
template <class List, class Lines>
void carryOverSection(CString &html, const List &list, const char *heading, const char *open, const char *close,
                      Lines &&lines)
{
    if (list.empty())
        return;
    toHtmlNewLine(html);
    html += QString::fromLatin1(heading).arg(list.size());
    html += QLatin1String(open);
    for (const auto &r : list) {
        lines(*r);
        toHtmlNewLine(html);
    }
    html += QLatin1String(close);
}

const char *const kGstHstText =
    "<li>- All future refunds will be held until all outstanding returns have been filed.This may include, but is "
    "not limited to, any outstanding GST/HST returns. For information on how to file your business GST/HST returns, "
    "visit https://www.canada.ca/en/revenue-agency.html.";

} // namespace

int TDDTaxDataOnePerson::toHtml(CString &html, const char *sin, const char *updateTime) const
{
    html = QStringLiteral("<body>\n");
    html += QStringLiteral("<h3>SIN: %1, update time: %2</h3>").arg(esc(sin), esc(updateTime));
    toHtmlNewLine(html);

    html += QLatin1String("<h3>Summary</h3>");
    item(html, disabilityAmountEligibilityCode, "Client may be able to claim disability tax credit");
    item(html, instalmentAmount, "Instalment", "0.0");
    item(html, canadaTrainingCreditLimitAmount, "Canada Training Credit Limit");
    item(html, employmentInsuranceElectionForSelfEmploymentIndicator, "EI Election on self-employment");

    if (!unfiledReturnYears.empty()) {
        toHtmlNewLine(html);
        html += QLatin1String("<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n");
        html += QLatin1String("<font>");
        for (const std::string &year : unfiledReturnYears)
            html += esc(year) + QLatin1Char(' ');
        html += QLatin1String("</font>");
        toHtmlNewLine(html);
    }

    if (!rrspContributions.empty()) {
        toHtmlNewLine(html);
        html += QLatin1String("<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n");
        for (const RRSPContributionRecord &r : rrspContributions) {
            if (isAllZero(r))
                continue;
            item(html, r.taxYear, "Tax Year");
            item(html, r.undeductedContributionsAmount, "Undeducted Contribution Amount");
            item(html, r.currentYearContributionsAmount, "Current Year Contribution Amount");
            item(html, r.totalAvailableContributionsAmount, "Total Contribution Amount");
            item(html, r.repaymentToHBPorLLPAmount, "Repayment to HBP/LLP Amount");
            item(html, r.contributionsDeductedAmount, "Contribution Deducted Amount");
            item(html, r.totalUnclaimedRRSPContributionsAmount, "Total Unclaimed Contribution Amount");
            toHtmlNewLine(html);
        }
        toHtmlNewLine(html);
    }

    if (hasFHSAPlan) {
        toHtmlNewLine(html);
        html += QLatin1String("<h4>FHSA Plan:</h4>\n");
        item(html, fhsaVariableBAmountPriorYearAmount, "FHSA Variable B Prior Year Amount");
        item(html, fhsaTotalTransfersFromRRSPPriorYearAmount, "FHSA Prior Year Transfer from RRSP Amount");
        item(html, fhsaTotalDesignatedTransfersToRRSPOrRRIFPriorYearAmount,
             "FHSA Prior Year Designated to RRSP/RRIF Amount");
        item(html, fhsaAnnualLimitPriorYearAmount, "FHSA Annual Limit Amount");
        item(html, fhsaDeductionPriorYearAmount, "FHSA Prior Year Deduction Amount");
        item(html, fhsaUnusedContributionsAmount, "FHSA Unused Contribution Amount");
        item(html, fhsaCarryforwardAmount, "FHSA Carry Forward Amount");
        toHtmlNewLine(html);
    }

    // Home Buyers' Plan and Lifelong Learning Plan, always shown.
    const auto plan = [&html](const std::string &updateDate, const char *updateLabel, const std::string &balance,
                              const char *balanceLabel, const char *balanceFourth, const std::string &toDate,
                              const char *toDateLabel, const std::string &remaining, const char *remainingLabel,
                              const std::vector<RequiredRepaymentRecord> &repayments, const char *repaymentLabel) {
        if (!updateDate.empty())
            toHtmlNewLine(html);
        item(html, updateDate, updateLabel);
        item(html, balance, balanceLabel, balanceFourth);
        item(html, toDate, toDateLabel, "0.0");
        item(html, remaining, remainingLabel, "0.0");
        for (const RequiredRepaymentRecord &r : repayments) {
            const std::string value = "tax year: " + r.year + ", required amount: " + r.amount;
            item(html, value, repaymentLabel);
        }
        if (!updateDate.empty())
            toHtmlNewLine(html);
    };
    plan(hbpUpdateDate, "HBP Update Time", hbpRepayableBalanceAmount, "HBP Repayable Balance", "",
         hbpRepaymentToDateAmount, "HBP Repayment up-to-date", hbpRequiredRepaymentRemainingAmount,
         "HBP Required Repayment Remaining", hbpRequiredRepayments, "HBP Required Repayment");
    plan(llpUpdateDate, "LLP Update Time", llpRepayableBalanceAmount, "LLP Outstanding Balance", "0.0",
         llpRepaymentToDateAmount, "LLP Repayment up-to-date", llpRequiredRepaymentRemainingAmount,
         "LLP Remaining Balance", llpRequiredRepayments, "LLP Required Repayment");

    if (!rrspUpdateDate.empty())
        toHtmlNewLine(html);
    item(html, rrspUpdateDate, "RRSP Update Time");
    item(html, rrspDeductionLimitAmount, "RRSP Deduction Limit");
    item(html, rrspUnusedContributionAmount, "RRSP Unused Amount");
    if (!rrspUpdateDate.empty()) {
        toHtmlNewLine(html);
        toHtmlNewLine(html);
    }

    html += QLatin1String("<ul>");
    const std::pair<bool, const char *> indicators[] = {
        {uncashedChequeIndicator, "<li>- has uncashed cheque(s)"},
        {gstHstReturnIndicator, kGstHstText},
        {manageOnlineMailIndicator, "<li>- Manage Online Mail Elected"},
        {returnedMailIndicator, "<li>- Return Mail Elected"},
        {foreignPropertyDeclaredIndicator, "<li>- Foreign Property Declared"},
    };
    for (const auto &i : indicators) {
        if (!i.first)
            continue;
        html += QLatin1String(i.second);
        toHtmlNewLine(html);
    }
    if (!electronicCorrespondenceIndicator.empty()) {
        html += QLatin1String("<li>- Electronic Correspondence Preference Indicator = ");
        html += esc(electronicCorrespondenceIndicator);
        toHtmlNewLine(html);
    }
    html += QLatin1String("</ul>");
    html += QLatin1String("</h3>");
    toHtmlNewLine(html);

    html += QLatin1String("<h3>CarryOver Amounts</h3><br>");
    carryOverSection(html, nonCapitalLosses, "<h4>Total records: %1 - Non-Capital Loss</h4>\n", "<p>", "</p>",
                     [&html](const NonCapitalLossRecord &r) {
                         item(html, r.taxYear, "Tax Year");
                         item(html, r.currentYearNonCapitalLossAmount, "Current Year Non-Capital Loss Amount");
                         item(html, r.priorYearNonCapitalLossAmount, "Prior Year Non-Capital Loss Amount");
                         item(html, r.subsequentYearNonCapitalLossAmount, "Subsequent Year Non-Capital Loss Amount");
                     });
    carryOverSection(html, capitalGainLosses, "<h4>Total records: %1 - Capital Gain Loss</h4>\n", "<p>", "</p>",
                     [&html](const CapitalGainLossRecord &r) {
                         item(html, r.taxYear, "Tax Year");
                         item(html, r.inclusionRate, " Inclusion Rate %");
                         item(html, r.taxableCapitalGainAmount, " Taxable Capital Gain Amount (12700)");
                         item(html, r.unappliedNetLossAmount, "Unapplied Net Loss Amount");
                         item(html, r.priorYearNetLossAmount, "Prior Year Net Loss Amount");
                         item(html, r.subsequentYearNetLossAmount, "Subsequent Year Net Loss Amount");
                     });
    carryOverSection(html, capitalGainDeductions, "<h4>Total records: %1 - Capital Gain Deduction</h4>\n", "<p>",
                     "</p>", [&html](const CapitalGainDeductionRecord &r) {
                         item(html, r.taxYear, "Tax Year");
                         item(html, r.capitalGainDeductionAmount, "Capital Gain Deduction (25400)");
                         item(html, r.netCapitalGainLossAmount, "Net Capital Gain Loss (10700)");
                         item(html, r.netFarmPropertyDispositionAmount, "Net Farm Property Disposition");
                         item(html, r.netSmallBusinessShareDispositionAmount,
                              "Net Small Business Share Disposition (10699)");
                     });
    const auto tuitionLines = [&html](const TuitionCarryForwardRecord &r) {
        item(html, r.taxYear, "Tax Year");
        item(html, r.carryForwardAvailableAmount, "Carryforward Available Amount");
    };
    carryOverSection(html, federalTuitionAmounts,
                     "<h4>Total records: %1 - Federal Tuition Education Textbook Amounts</h4>\n", "<font>", "</font>",
                     tuitionLines);
    carryOverSection(html, provincialTuitionAmounts,
                     "<h4>Total records: %1 - Provincial Tuition Education Textbook Amounts</h4>\n",
                     "<font color=\"#000000\">", "</font>", tuitionLines);
    carryOverSection(html, businessInvestmentLosses, "<h4>Total records: %1 - Business Investment Loss Amounts</h4>\n",
                     "<font color=\"#000000\">", "</font>", [&html](const BusinessInvestmentLossRecord &r) {
                         item(html, r.year, "Tax Year");
                         item(html, r.amount, "Loss Amount");
                     });

    html += QLatin1String("<br>");
    toHtmlNewLine(html);

    if (!slips.empty()) {
        // Room for a slip's lines (some 450 characters for a dozen labelled
        // boxes) up front: a page of two thousand slips grown piece by piece
        // goes through a long chain of ever larger copies.
        html.reserve(html.size() + int(slips.size()) * 512 + 256);
        html += QStringLiteral("<h3>Tax Slips, number of slips = %1</h3><br>\n").arg(slips.size());
        int position = 0;
        for (TaxSlip *slip : slips) {
            ++position;
            slip->appendHtmlHeader(html, position);
            slip->appendHtml(html, position);
            slip->appendHtmlBoxes(html);
            toHtmlNewLine(html);
        }
    }
    if (!slipRemark.empty())
        html += QStringLiteral("<h3>Tax Slips, remarked as %1</h3><br>\n").arg(esc(slipRemark));
    html += QLatin1String("</body>\n");
    return 0;
}
