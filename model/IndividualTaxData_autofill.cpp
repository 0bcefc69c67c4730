// Writing a person's Auto-Fill download into the return, as far as the
// wizard's choices select it.  What an import makes carries the auto-filled
// mark, so that the next import of the same kinds replaces it instead of
// adding to it; what the user typed stays.
#include "IndividualTaxData.h"

#include "AmountRules.h"
#include "BwClock.h"
#include "BwUtils.h"
#include "CProvincialTaxManager.h"
#include "DataAFR.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch7.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxEnums.h"
#include "TaxSlipKinds.h"

namespace {

double amountOf(const std::string &text)
{
    return myStringToDouble(text.c_str());
}

double boxAmountOf(const SlipBoxTexts &boxes, const char *box)
{
    const auto it = boxes.find(box);
    return it == boxes.end() ? 0.0 : amountOf(it->second);
}

QString boxTextOf(const SlipBoxTexts &boxes, const char *box)
{
    const auto it = boxes.find(box);
    return it == boxes.end() ? QString() : QString::fromStdString(it->second);
}

// The Schedule 3 rows an import added: the equity table's "afr" column.
const char *const kAutoFillColumn = "afr";

// Takes out the rows an earlier import added; the entry count loses the
// ones it counted.
void removeAutoFilledEquityRows(TaxData_Sch3 *sch3)
{
    CTableField &rows = sch3->equityEntries;
    const int afr = rows.columnIndex(QLatin1String(kAutoFillColumn));
    if (afr < 0)
        return;
    int count = sch3->equityCount.get();
    for (int r = rows.rowCount() - 1; r >= 0; --r) {
        if (rows.integer(r, afr) == 0)
            continue;
        rows.removeRow(r);
        if (r < count)
            --count;
    }
    sch3->equityCount = count;
}

// The disposition rows of the downloaded T5008 slips, after every row the
// schedule holds.  The entry count is not always kept with typed rows, so the
// new rows start after the larger of the two: a typed row is never
// overwritten.
void addEquityRows(TaxData_Sch3 *sch3, const QList<const TaxSlipT5008 *> &slips)
{
    CTableField &rows = sch3->equityEntries;
    const int n = qMax(qMax(sch3->equityCount.get(), 0), rows.rowCount());
    const int count = slips.size();
    sch3->AllocateMoreEquityEntries(n + count);
    sch3->equityCount = n + count;
    const int units = rows.columnIndex(QStringLiteral("units"));
    const int description = rows.columnIndex(QStringLiteral("description"));
    const int proceeds = rows.columnIndex(QStringLiteral("proceeds"));
    const int acb = rows.columnIndex(QStringLiteral("acb"));
    const int afr = rows.columnIndex(QLatin1String(kAutoFillColumn));
    for (int i = 0; i < count; ++i) {
        const SlipBoxTexts &boxes = slips.at(i)->boxes;
        const int r = n + i;
        rows.setCell(r, units, boxAmountOf(boxes, "16"));
        rows.setCell(r, description, boxTextOf(boxes, "17"));
        rows.setCell(r, proceeds, boxAmountOf(boxes, "21"));
        rows.setCell(r, acb, boxAmountOf(boxes, "20"));
        rows.setCell(r, afr, 1);
    }
}

} // namespace

int IndividualTaxData::applyAutoFill(const TDDTaxDataOnePerson &download, const DataAFR &choices)
{
    // 1. What an earlier import made, of the kinds chosen now.
    for (int i = m_slips.size() - 1; i >= 0; --i) {
        ReturnEntry *e = m_slips.at(i);
        if (e->object && e->object->isAutoFilled() && choices.isSlipTypeSelected(e->type))
            removeSlip(e->object);
    }
    if (choices.isSlipTypeSelected(SLIP_T1204)) {
        ReturnEntryList statements;
        collectFormsOfType(FORM_T2125, statements);
        for (ReturnEntry *e : statements)
            if (e->object && e->object->isAutoFilled())
                removeForm(e->object, true, false);
    }
    if (choices.isSlipTypeSelected(SLIP_T5008))
        if (auto *sch3 = qobject_cast<TaxData_Sch3 *>(getForm(FORM_SCH3)))
            removeAutoFilledEquityRows(sch3);

    // 2. The downloaded slips, in their order.
    double ownPrior = 0.0, ownCurrent = 0.0, spousePrior = 0.0, spouseCurrent = 0.0;
    QList<const TaxSlipT5008 *> t5008;
    for (TaxSlip *slip : download.slips) {
        if (!slip)
            continue;
        const int code = slip->slipType;
        if (code == SLIP_RRSP_RECEIPT) {
            if (const auto *receipt = dynamic_cast<const TaxSlipRRSPReceipt *>(slip)) {
                const double prior = amountOf(receipt->priorYearAmount);
                const double current = amountOf(receipt->currentYearAmount);
                if (amountOf(receipt->spouseContributionIndicator) >= 0.1) {
                    spousePrior += prior;
                    spouseCurrent += current;
                } else {
                    ownPrior += prior;
                    ownCurrent += current;
                }
            }
            continue;
        }
        if (code == SLIP_T5008) {
            if (const auto *disposition = dynamic_cast<const TaxSlipT5008 *>(slip))
                t5008.append(disposition);
            continue;
        }
        if (!choices.isSlipTypeSelected(code))
            continue;
        ReturnEntry *entry = insertSlip(code, 0, 0);
        if (!entry || !entry->object)
            continue;
        slip->applyToForm(entry->object);
        entry->object->setAutoFilled(true);
        if (code != SLIP_T1204)
            continue;
        const auto *t1204 = dynamic_cast<const TaxSlipT1204 *>(slip);
        ReturnEntry *statementEntry = insertForm(FORM_T2125, 0, true, 0, true);
        auto *statement = statementEntry ? qobject_cast<TaxData_T2125_New *>(statementEntry->object) : nullptr;
        if (!t1204 || !statement)
            continue;
        statement->setAutoFilled(true);
        statement->description = QStringLiteral("Government Service Contract");
        statement->kind = 0;
        statement->govContractIncome = boxAmountOf(t1204->boxes, "82") + boxAmountOf(t1204->boxes, "84");
    }

    // 3. The T5008 dispositions into Schedule 3.
    if (!t5008.isEmpty() && choices.isSlipTypeSelected(SLIP_T5008))
        if (auto *sch3 = qobject_cast<TaxData_Sch3 *>(getForm(FORM_SCH3, 0, true)))
            addEquityRows(sch3, t5008);

    TaxData_T1New *t1 = t1Form();
    auto *lastYear = qobject_cast<TaxData_LastYearAmounts *>(getWizardData(WIZARD_LASTYEAR_AMOUNTS, false));

    // 4. Instalments.
    if (choices.isInstalmentSelected() && t1)
        t1->L47600 = amountOf(download.instalmentAmount);

    // 5. Tuition carried from 2023.
    if (choices.isTuitionSelected()) {
        addSchedule11();
        const double federal = download.getFederalTuitionCarryForward("2023");
        const double provincial = download.getProvincialTuitionCarryForward("2023");
        if (lastYear) {
            lastYear->amount7 = federal;
            lastYear->amount8 = provincial;
            if (t1) {
                t1->tuitionCarryFed = federal;
                t1->tuitionCarryProv = provincial;
            }
        }
        m_provMgr.setAmount(CProvincialTaxManager::AMT_PRIOR_TUITION, provincial);
        if (auto *sch11 = qobject_cast<TaxData_Sch11 *>(getForm(FORM_SCH11))) {
            sch11->trainingCreditLimit = download.canadaTrainingCreditLimitAmount.empty()
                                             ? 0.0
                                             : amountOf(download.canadaTrainingCreditLimitAmount);
            sch11->unusedLastYear = federal;
        }
    }

    // 6. RRSP contribution receipts.
    if (choices.isRRSPContributionSelected()
        && (isAmountPositive(ownPrior) || isAmountPositive(ownCurrent) || isAmountPositive(spousePrior)
            || isAmountPositive(spouseCurrent)))
        if (auto *sch7 = qobject_cast<TaxData_Sch7 *>(getForm(FORM_SCH7, 0, true))) {
            sch7->ownPriorYear = ownPrior;
            sch7->ownCurrentYear = ownCurrent;
            sch7->spousePriorYear = spousePrior;
            sch7->spouseCurrentYear = spouseCurrent;
        }

    // 7. RRSP deduction limit and unused contributions.
    if (choices.isRRSPLimitSelected()) {
        const double limit = amountOf(download.rrspDeductionLimitAmount);
        const double unused = amountOf(download.rrspUnusedContributionAmount);
        if (isAmountPositive(limit) || isAmountPositive(unused)) {
            auto *sch7 = qobject_cast<TaxData_Sch7 *>(getForm(FORM_SCH7, 0, true));
            if (sch7) {
                sch7->F24600 = unused;
                sch7->F24800 = limit;
            }
            if (lastYear) {
                lastYear->amount1 = unused;
                lastYear->amount2 = limit;
                // The recalculation takes the last-year amounts back from
                // these copies: they must hold the same.
                if (sch7) {
                    sch7->lastYear1 = unused;
                    sch7->lastYear2 = limit;
                }
                if (t1) {
                    t1->lastYear1 = unused;
                    t1->lastYear2 = limit;
                }
            }
        }
    }

    // 8. Home Buyers' Plan and Lifelong Learning Plan repayments due in 2024.
    if (choices.isHBPLLPSelected() && lastYear) {
        const double hbp = download.getHBPRequiredRepayment("2024");
        const double llp = download.getLLPRequiredRepayment("2024");
        if (isAmountPositive(hbp) || isAmountPositive(llp)) {
            lastYear->amount3 = hbp;
            lastYear->amount4 = llp;
            if (t1) {
                t1->hbpRepayment = hbp;
                t1->llpRepayment = llp;
            }
        }
    }

    // 9. The T1 records that Auto-Fill was applied, and when.
    if (t1) {
        t1->autoFillIndicator = 1;
        t1->autoFillDate = BwClock::today();
    }
    return 0;
}
