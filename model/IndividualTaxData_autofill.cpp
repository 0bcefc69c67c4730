// Writing a person's Auto-Fill download into the return, as far as the
// wizard's choices select it.  What an import makes carries the auto-filled
// mark, so that the next import of the same kinds replaces it instead of
// adding to it; what the user typed stays.  A T2125 or a Schedule 3 row that
// the user changed after an import has lost its mark and is the user's: the
// next import keeps it, and does not add the same slip's copy beside it.
#include "IndividualTaxData.h"

#include <QCryptographicHash>
#include <QHash>

#include "AmountRules.h"
#include "BwClock.h"
#include "BwUtils.h"
#include "CProvincialTaxManager.h"
#include "DataAFR.h"
#include "Edition.h"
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

// Tells one downloaded slip apart from another: a number of 2 or more made
// from everything the slip holds, so the same slip downloaded again gives the
// same number (1 is the mark of rows made before rows carried it).
int sourceKeyOf(const TaxSlip &slip)
{
    QByteArray text = QByteArray::number(slip.slipType) + '\n' + QByteArray::fromStdString(slip.taxYear) + '\n'
                      + QByteArray::fromStdString(slip.issuerName) + '\n';
    for (const auto &box : slip.boxValues)
        text += QByteArray::fromStdString(box.first) + '=' + QString(box.second).toUtf8() + '\n';
    const SlipBoxTexts *own = nullptr;
    if (const auto *t5008 = dynamic_cast<const TaxSlipT5008 *>(&slip)) {
        own = &t5008->boxes;
    } else if (const auto *t1204 = dynamic_cast<const TaxSlipT1204 *>(&slip)) {
        own = &t1204->boxes;
        text += QByteArray::fromStdString(t1204->payerName) + '\n';
    }
    if (own)
        for (const auto &box : *own)
            text += QByteArray::fromStdString(box.first) + ':' + QByteArray::fromStdString(box.second) + '\n';
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha1);
    const quint32 n = (quint32(quint8(digest[0])) << 24 | quint32(quint8(digest[1])) << 16
                       | quint32(quint8(digest[2])) << 8 | quint32(quint8(digest[3])))
                      & 0x7fffffffu;
    return n < 2 ? int(n) + 2 : int(n);
}

// What the user took over from earlier imports, by the slip it came from,
// as the user now names it: each one stands in for one downloaded slip of
// that number.
using TakenOver = QHash<int, QStringList>;

// Takes one of key's, giving its name; false when there is none (left).
bool takeOne(TakenOver &taken, int key, QString &name)
{
    auto it = taken.find(key);
    if (it == taken.end() || it.value().isEmpty())
        return false;
    name = it.value().takeFirst();
    return true;
}

// Takes out the rows an earlier import added and the user left as they were;
// the entry count loses the ones it counted.  Rows the user changed stay and
// are counted into taken.
void removeAutoFilledEquityRows(TaxData_Sch3 *sch3, TakenOver &taken)
{
    CTableField &rows = sch3->equityEntries;
    const int afr = rows.columnIndex(QLatin1String(CTaxData_Form::kAutoFillColumn));
    const int description = rows.columnIndex(QStringLiteral("description"));
    if (afr < 0)
        return;
    int count = sch3->equityCount.get();
    for (int r = rows.rowCount() - 1; r >= 0; --r) {
        const int mark = rows.integer(r, afr);
        if (mark < 0)
            taken[-mark].prepend(QObject::tr("Schedule 3 - %1").arg(QString(rows.str(r, description)).trimmed()));
        if (mark <= 0)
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
void addEquityRows(TaxData_Sch3 *sch3, const QList<const TaxSlipT5008 *> &slips, const QList<int> &keys)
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
    const int afr = rows.columnIndex(QLatin1String(CTaxData_Form::kAutoFillColumn));
    for (int i = 0; i < count; ++i) {
        const SlipBoxTexts &boxes = slips.at(i)->boxes;
        const int r = n + i;
        rows.setCell(r, units, boxAmountOf(boxes, "16"));
        rows.setCell(r, description, boxTextOf(boxes, "17"));
        rows.setCell(r, proceeds, boxAmountOf(boxes, "21"));
        rows.setCell(r, acb, boxAmountOf(boxes, "20"));
        rows.setCell(r, afr, keys.at(i));
    }
}

} // namespace

int IndividualTaxData::applyAutoFill(const TDDTaxDataOnePerson &download, const DataAFR &choices, QStringList *kept)
{
    // 1. What an earlier import made, of the kinds chosen now, unless the
    // user has changed it since.
    for (int i = m_slips.size() - 1; i >= 0; --i) {
        ReturnEntry *e = m_slips.at(i);
        if (e->object && e->object->isAutoFilled() && choices.isSlipTypeSelected(e->type))
            removeSlip(e->object);
    }
    TakenOver takenStatements, takenRows;
    if (choices.isSlipTypeSelected(SLIP_T1204)) {
        ReturnEntryList statements;
        collectFormsOfType(FORM_T2125, statements);
        for (ReturnEntry *e : statements) {
            auto *statement = qobject_cast<TaxData_T2125_New *>(e->object);
            if (!statement)
                continue;
            if (statement->isAutoFilled())
                removeForm(statement, true, false);
            else if (statement->afrSource.get() != 0)
                takenStatements[statement->afrSource.get()]
                    << QObject::tr("T2125 - %1").arg(QString(statement->description).trimmed());
        }
    }
    if (choices.isSlipTypeSelected(SLIP_T5008))
        if (auto *sch3 = qobject_cast<TaxData_Sch3 *>(getForm(FORM_SCH3)))
            removeAutoFilledEquityRows(sch3, takenRows);
    QStringList keptLines;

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
        if (!t1204)
            continue;
        // The user's statement of this slip stands for it: a second one
        // would count the income twice.
        const int key = sourceKeyOf(*t1204);
        QString name;
        if (takeOne(takenStatements, key, name)) {
            keptLines << name;
            continue;
        }
        ReturnEntry *statementEntry = insertForm(FORM_T2125, 0, true, 0, true);
        auto *statement = statementEntry ? qobject_cast<TaxData_T2125_New *>(statementEntry->object) : nullptr;
        if (!statement)
            continue;
        statement->setAutoFilled(true);
        statement->afrSource = key;
        statement->description = QStringLiteral("Government Service Contract");
        statement->kind = 0;
        statement->govContractIncome = boxAmountOf(t1204->boxes, "82") + boxAmountOf(t1204->boxes, "84");
    }

    // 3. The T5008 dispositions into Schedule 3, but for those whose row the
    // user has taken over.
    if (!t5008.isEmpty() && choices.isSlipTypeSelected(SLIP_T5008)) {
        QList<const TaxSlipT5008 *> added;
        QList<int> keys;
        for (const TaxSlipT5008 *disposition : qAsConst(t5008)) {
            const int key = sourceKeyOf(*disposition);
            QString name;
            if (takeOne(takenRows, key, name)) {
                keptLines << name;
                continue;
            }
            added << disposition;
            keys << key;
        }
        if (!added.isEmpty())
            if (auto *sch3 = qobject_cast<TaxData_Sch3 *>(getForm(FORM_SCH3, 0, true)))
                addEquityRows(sch3, added, keys);
    }
    if (kept)
        *kept = keptLines;

    TaxData_T1New *t1 = t1Form();
    auto *lastYear = qobject_cast<TaxData_LastYearAmounts *>(getWizardData(WIZARD_LASTYEAR_AMOUNTS, false));

    // 4. Instalments.
    if (choices.isInstalmentSelected() && t1)
        t1->L47600 = amountOf(download.instalmentAmount);

    // 5. Tuition carried from the year before the tax year.
    if (choices.isTuitionSelected()) {
        addSchedule11();
        const QByteArray priorYear = QByteArray::number(kTaxYear - 1);
        const double federal = download.getFederalTuitionCarryForward(priorYear.constData());
        const double provincial = download.getProvincialTuitionCarryForward(priorYear.constData());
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

    // 8. Home Buyers' Plan and Lifelong Learning Plan repayments due in the tax year.
    if (choices.isHBPLLPSelected() && lastYear) {
        const QByteArray year = QByteArray::number(kTaxYear);
        const double hbp = download.getHBPRequiredRepayment(year.constData());
        const double llp = download.getLLPRequiredRepayment(year.constData());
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
