// The body of the T1 return document: every form's own NETFILE lines, the
// lines the return adds from its T1 (in a fixed order that later steps rely
// on, since they test what is already written), the Selected Financial Data
// records and the T2091 records.
#include "FormAmounts.h"

#include "AmountRules.h"
#include "CNetfileGenObj.h"
#include "CTaxData_T5013.h"
#include "IndividualTaxData.h"
#include "NetfileValues.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"
#include "TaxEnums.h"

namespace {

// The T2203 completion, by jurisdiction (0 federal, 1 to 13 the provinces).
constexpr int kJurisdictions = 14;
constexpr int kFirstGroup[kJurisdictions] = {0, 5620, 0, 5686, 5931, 5615, 5617, 5676, 5677, 0, 5616, 0, 5619, 0};
constexpr int kSecondGroup[kJurisdictions] = {0, 5627, 0, 5687, 5932, 5622, 5624, 5678, 5679, 0, 5623, 0, 5626, 0};
constexpr int kThirdGroup[kJurisdictions] = {318,  5641, 5642, 5689, 5934, 5636, 5638,
                                             5682, 5683, 5639, 5637, 0,    5640, 5944};
constexpr int kFourthGroup[kJurisdictions] = {324, 5779, 5780, 5690, 0, 5774, 5776, 5796, 5797, 0, 5775, 0, 0, 5945};

// An income line written by any form means the return has income.
constexpr int kIncomeLines[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100, 12200, 12500,
                                12600, 12700, 12800, 12900, 13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700};
constexpr int kSelfEmploymentLines[] = {30300, 52300, 52630, 52670, 53680, 55370, 55380,
                                        58120, 60900, 61580, 61880, 61970, 9918};
constexpr int kSpouseLines[] = {30400, 58160};
constexpr int kTransferLines[] = {32600, 58640, 68020};

template <size_t N> bool anyWritten(const NetfileGenObjParamStru &param, const int (&codes)[N])
{
    return param.lines && hasAnyLineCode(*param.lines, codes, static_cast<int>(N));
}

bool isWritten(const NetfileGenObjParamStru &param, int code)
{
    return param.lines && param.lines->count(code) != 0;
}

void writeJurisdictionGroup(IndividualTaxData &person, NetfileGenObjParamStru &param, const int *codes, int count)
{
    if (!person.hasForm(FORM_T2203) || !param.lines || !hasAnyLineCode(*param.lines, codes, count))
        return;
    for (int i = 0; i < count; ++i) {
        if (codes[i] == 0 || (i > 0 && !person.isProvinceWithBusinessIncome(i)))
            continue;
        if (!isWritten(param, codes[i]))
            NETFILE_DOLLAR_VALUE_Func(codes[i], 1, param);
    }
}

} // namespace

void writeFormAmounts(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param)
{
    CNetfileGenObj visitor;
    person.enumForms(visitor, &param);

    // Everything after the forms' own lines comes from the T1.
    TaxData_T1New *t1 = person.t1Form();
    if (!t1)
        return;
    if (!person.isNonResidentProvince())
        writeJurisdictionLines(person, param);

    const bool rc381 = person.hasForm(FORM_RC381);
    const bool sch8 = person.hasForm(FORM_SCH8);
    t1->line50340Marker = -1;
    if ((isAmountPositive(t1->amountE1) || isAmountPositive(t1->amountE2)) && !rc381 && !sch8) {
        if (static_cast<quint8>(t1->flagF0.get()) != 0) {
            NETFILE_DOLLAR_VALUE_Func(50329, 1, param);
            NETFILE_DOLLAR_VALUE_Func(50330, 1, param);
        }
        t1->line50340Marker = 8;
        NETFILE_DOLLAR_VALUE_Func(50340, 1, param);
        NETFILE_DOLLAR_VALUE_Func(50339, 1, param);
    }

    struct IncomePair
    {
        bool (IndividualTaxData::*holds)();
        int gross;
        const CFloatField *grossField;
        int net;
        const CFloatField *netField;
    };
    const IncomePair pairs[] = {
        {&IndividualTaxData::hasRentalIncome, 12599, &t1->L12599, 12600, &t1->L12600},
        {&IndividualTaxData::hasBusinessIncome, 13499, &t1->L13499, 13500, &t1->L13500},
        {&IndividualTaxData::hasFishingIncome, 14299, &t1->L14299, 14300, &t1->L14300},
        {&IndividualTaxData::hasFarmingIncome, 14099, &t1->L14099, 14100, &t1->L14100},
        {&IndividualTaxData::hasCommissionIncome, 13899, &t1->L13899, 13900, &t1->L13900},
        {&IndividualTaxData::hasProfessionalIncome, 13699, &t1->L13699, 13700, &t1->L13700},
    };
    for (const IncomePair &p : pairs) {
        if (!(person.*p.holds)())
            continue;
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(p.gross, *p.grossField, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(p.net, *p.netField, param);
    }

    if (!isAmountPresent(t1->L15000) && !anyWritten(param, kIncomeLines))
        NETFILE_NUMERIC_VALUE_Func(9915, 1, param);

    const bool spouse = t1->HasSpouse();
    if (spouse && anyWritten(param, kSpouseLines))
        NETFILE_NUMERIC_VALUE_Func(55290, 1, param);
    bool wrote55220 = false;
    if (!spouse) {
        if (t1->selfEmploymentDeadline != 0 || anyWritten(param, kSelfEmploymentLines)) {
            NETFILE_NUMERIC_VALUE_Func(55220, 1, param);
            wrote55220 = true;
        }
        if (anyWritten(param, kTransferLines))
            NETFILE_NUMERIC_VALUE_Func(57730, 1, param);
    }

    if (isAmountPresent(t1->L12700) && !isWritten(param, 12700))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(12700, t1->L12700, param);

    auto *sch6 = person.formOf<TaxData_Sch6>(FORM_SCH6);
    if (!wrote55220 && person.hasForm(FORM_SCH6) && sch6 && sch6->isFirstPartInNetfile() && t1->maritalStatus == 2
        && sch6->flagS1 == 0)
        NETFILE_NUMERIC_VALUE_Func(55220, 1, param);

    if (!isAmountPresent(t1->amountP)) {
        if (isAmountPresent(t1->amountQ))
            NETFILE_DOLLAR_VALUE_Func(55320, t1->L55320, param);
    } else if (t1->flagF1 != 0 && sch6 && sch6->flagS2 != 0) {
        NETFILE_DOLLAR_VALUE_Func(55320, 1, param);
    } else {
        NETFILE_DOLLAR_VALUE_Func(55320, t1->L55320, param);
    }

    if (person.hasForm(FORM_T778) && isAmountPositive(t1->amountT))
        NETFILE_DOLLAR_VALUE_Func(55300, person.netfileT778Amount(), param);

    if (!person.hasForm(FORM_T5004))
        NETFILE_DOLLAR_VALUE_Func(67650, t1->F67650, param);

    if (!person.hasForm(FORM_T691)) {
        NETFILE_DOLLAR_VALUE_Func(67830, t1->F67830, param);
        const bool carrying = t1->L22100 > 0.99999999;
        const bool anyD = isAmountPositive(t1->amountD1) || isAmountPositive(t1->amountD2)
                          || isAmountPositive(t1->amountD3) || isAmountPositive(t1->amountD4)
                          || isAmountPositive(t1->amountD5);
        if (carrying || anyD) {
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(67820, t1->F67820, param);
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(67860, t1->F67860, param);
        } else {
            NETFILE_DOLLAR_VALUE_Func(67820, t1->F67820, param);
            NETFILE_DOLLAR_VALUE_Func(67860, t1->F67860, param);
        }
        if (carrying)
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(67840, t1->F67840, param);
        else
            NETFILE_DOLLAR_VALUE_Func(67840, t1->F67840, param);
        NETFILE_DOLLAR_VALUE_Func(67910, t1->securityOption1 + t1->F67910b, param);
    }

    if (!person.hasForm(FORM_T936)) {
        NETFILE_DOLLAR_VALUE_Func(68080, t1->F68080, param);
        NETFILE_DOLLAR_VALUE_Func(68100, t1->F68100, param);
        NETFILE_DOLLAR_VALUE_Func(68110, t1->F68110, param);
    }

    // A restricted farm loss goes as a whole positive number, 0 included.
    if (person.hasFarmingIncome() && t1->restrictedFarmLoss != 0 && t1->L54950 < 0.0) {
        NetfileLineValue loss;
        loss.kind = NetfileLineValue::WholeDollars;
        loss.amount = static_cast<double>(-static_cast<qint64>(t1->L54950.get()));
        writeNetfileLine(54950, loss, param);
    }

    if ((mode & 2) == 0)
        NETFILE_NUMERIC_VALUE_Func(49000, person.hasForm(FORM_RC71) ? 3 : t1->preparationChoice == 1 ? 2 : 1, param);
}

void writeJurisdictionLines(IndividualTaxData &person, NetfileGenObjParamStru &param)
{
    writeJurisdictionGroup(person, param, kFirstGroup, kJurisdictions);
    writeJurisdictionGroup(person, param, kSecondGroup, kJurisdictions);
    writeJurisdictionGroup(person, param, kThirdGroup, kJurisdictions);
    writeJurisdictionGroup(person, param, kFourthGroup, kJurisdictions);
}

int writeSfdRecords(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param)
{
    const int n = person.countSfdForms();
    if (n < 1)
        return 0;
    CString scratch;
    CString &out = param.output ? *param.output : scratch;
    writeXMLString(out, "t1:SelectedFinancialDataRecordCount", CString(QStringLiteral("%1").arg(n, 2, 10, QChar('0'))),
                   0);

    int written = 0;
    auto record = [&](CTaxData_Form *form) {
        writeSfdOpenTag(out);
        form->WriteFreeData(mode, param);
        writeSfdCloseTag(out);
        ++written;
    };
    // One pass per kind, each in list order, for forms of the expected class.
    auto pass = [&](int code, auto *classTag) {
        using Class = std::remove_pointer_t<decltype(classTag)>;
        for (ReturnEntry *e : person.forms())
            if (e && e->type == code && dynamic_cast<Class *>(e->object))
                record(e->object);
    };
    pass(FORM_T2125_COMMISSION, static_cast<TaxData_T2125_New *>(nullptr));
    pass(FORM_T2125, static_cast<TaxData_T2125_New *>(nullptr));
    pass(FORM_T776, static_cast<TaxData_T776New *>(nullptr));
    pass(FORM_T2121, static_cast<TaxData_T2121New *>(nullptr));
    pass(FORM_T2042, static_cast<TaxData_T2042New *>(nullptr));
    pass(FORM_T1163, static_cast<TaxData_T1163New *>(nullptr));
    for (ReturnEntry *e : person.forms()) {
        auto *t5013 = e && e->type == FORM_T5013 ? dynamic_cast<CTaxData_T5013 *>(e->object) : nullptr;
        if (!t5013)
            continue;
        for (int part = 0; part < 4; ++part) {
            if (!t5013->IsThisSFD(part))
                continue;
            writeSfdOpenTag(out);
            t5013->ConvertToNetfile(mode, part, param);
            writeSfdCloseTag(out);
            ++written;
        }
    }
    TaxData_T1New *t1 = person.t1Form();
    if (t1 && isAmountPositive(t1->amountX)) {
        pass(FORM_T777, static_cast<TaxData_T777New *>(nullptr));
        pass(FORM_TL2, static_cast<TaxData_TL2_New *>(nullptr));
    }
    return written;
}

int writeT2091Records(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param)
{
    CString scratch;
    CString &out = param.output ? *param.output : scratch;
    int written = 0;
    for (ReturnEntry *e : person.forms()) {
        if (!e || (e->type != FORM_T2091 && e->type != FORM_T2091_WS) || !dynamic_cast<TaxData_T2091 *>(e->object))
            continue;
        writeSfdOpenTag(out);
        e->object->WriteFreeData(mode, param);
        writeSfdCloseTag(out);
        ++written;
    }
    return written;
}
