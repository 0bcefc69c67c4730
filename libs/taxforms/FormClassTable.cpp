#include "FormClassTable.h"

#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "CTaxData_GST370.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "TaxData_Benefit_CAI.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2039.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2048.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T5004.h"
#include "TaxData_T626_New.h"
#include "TaxData_T657New.h"
#include "TaxData_T691New.h"
#include "TaxData_T746New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_T936New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_UnusedForm.h"
#include "TaxData_WS_D1.h"
#include "TaxData_Wizard_General.h"

namespace FormClassTable {

const QVector<Entry> &forms()
{
    static const QVector<Entry> table{
        {CTaxData_Form::KIND_FORM, 1, "TaxData_T1New", []() -> CTaxData_Form * { return new TaxData_T1New; }},
        {CTaxData_Form::KIND_FORM, 2, "TaxData_UnusedForm",
         []() -> CTaxData_Form * { return new TaxData_UnusedForm(2); }},
        {CTaxData_Form::KIND_FORM, 3, "TaxData_Sch2", []() -> CTaxData_Form * { return new TaxData_Sch2; }},
        {CTaxData_Form::KIND_FORM, 4, "TaxData_Sch3", []() -> CTaxData_Form * { return new TaxData_Sch3; }},
        {CTaxData_Form::KIND_FORM, 5, "TaxData_UnusedForm",
         []() -> CTaxData_Form * { return new TaxData_UnusedForm(5); }},
        {CTaxData_Form::KIND_FORM, 6, "TaxData_Sch5", []() -> CTaxData_Form * { return new TaxData_Sch5; }},
        {CTaxData_Form::KIND_FORM, 7, "TaxData_Sch7", []() -> CTaxData_Form * { return new TaxData_Sch7; }},
        {CTaxData_Form::KIND_FORM, 8, "TaxData_Sch8", []() -> CTaxData_Form * { return new TaxData_Sch8; }},
        {CTaxData_Form::KIND_FORM, 9, "TaxData_Sch9", []() -> CTaxData_Form * { return new TaxData_Sch9; }},
        {CTaxData_Form::KIND_FORM, 10, "TaxData_Sch10", []() -> CTaxData_Form * { return new TaxData_Sch10; }},
        {CTaxData_Form::KIND_FORM, 11, "TaxData_Sch11", []() -> CTaxData_Form * { return new TaxData_Sch11; }},
        {CTaxData_Form::KIND_FORM, 12, "TaxData_T776New", []() -> CTaxData_Form * { return new TaxData_T776New; }},
        {CTaxData_Form::KIND_FORM, 13, "TaxData_T778New", []() -> CTaxData_Form * { return new TaxData_T778New; }},
        {CTaxData_Form::KIND_FORM, 14, "TaxData_T929New", []() -> CTaxData_Form * { return new TaxData_T929New; }},
        {CTaxData_Form::KIND_FORM, 15, "TaxData_T1163New", []() -> CTaxData_Form * { return new TaxData_T1163New; }},
        {CTaxData_Form::KIND_FORM, 17, "TaxData_T1172New", []() -> CTaxData_Form * { return new TaxData_T1172New; }},
        {CTaxData_Form::KIND_FORM, 18, "TaxData_T1212New", []() -> CTaxData_Form * { return new TaxData_T1212New; }},
        {CTaxData_Form::KIND_FORM, 20, "TaxData_T2038New", []() -> CTaxData_Form * { return new TaxData_T2038New; }},
        {CTaxData_Form::KIND_FORM, 21, "TaxData_T2042New", []() -> CTaxData_Form * { return new TaxData_T2042New; }},
        {CTaxData_Form::KIND_FORM, 23, "TaxData_T2204_New", []() -> CTaxData_Form * { return new TaxData_T2204_New; }},
        {CTaxData_Form::KIND_FORM, 28, "CTaxData_GST370", []() -> CTaxData_Form * { return new CTaxData_GST370; }},
        {CTaxData_Form::KIND_FORM, 29, "TaxData_T1206New", []() -> CTaxData_Form * { return new TaxData_T1206New; }},
        {CTaxData_Form::KIND_FORM, 30, "TaxData_T626_New", []() -> CTaxData_Form * { return new TaxData_T626_New; }},
        {CTaxData_Form::KIND_FORM, 31, "TaxData_T691New", []() -> CTaxData_Form * { return new TaxData_T691New; }},
        {CTaxData_Form::KIND_FORM, 32, "TaxData_T936New", []() -> CTaxData_Form * { return new TaxData_T936New; }},
        {CTaxData_Form::KIND_FORM, 35, "TaxData_T2209_2036",
         []() -> CTaxData_Form * { return new TaxData_T2209_2036; }},
        {CTaxData_Form::KIND_FORM, 37, "TaxData_T2017New", []() -> CTaxData_Form * { return new TaxData_T2017New; }},
        {CTaxData_Form::KIND_FORM, 38, "CTaxData_T5013", []() -> CTaxData_Form * { return new CTaxData_T5013; }},
        {CTaxData_Form::KIND_FORM, 39, "TaxData_T1ANew", []() -> CTaxData_Form * { return new TaxData_T1ANew; }},
        {CTaxData_Form::KIND_FORM, 40, "TaxData_T657New", []() -> CTaxData_Form * { return new TaxData_T657New; }},
        {CTaxData_Form::KIND_FORM, 49, "CTaxData_T2222", []() -> CTaxData_Form * { return new CTaxData_T2222; }},
        {CTaxData_Form::KIND_FORM, 51, "TaxData_T2121New", []() -> CTaxData_Form * { return new TaxData_T2121New; }},
        {CTaxData_Form::KIND_FORM, 52, "CTaxData_T1DD", []() -> CTaxData_Form * { return new CTaxData_T1DD; }},
        {CTaxData_Form::KIND_FORM, 53, "CTaxData_RC71", []() -> CTaxData_Form * { return new CTaxData_RC71; }},
        {CTaxData_Form::KIND_FORM, 55, "TaxData_T5004", []() -> CTaxData_Form * { return new TaxData_T5004; }},
        {CTaxData_Form::KIND_FORM, 57, "TaxData_CPT20_New", []() -> CTaxData_Form * { return new TaxData_CPT20_New; }},
        {CTaxData_Form::KIND_FORM, 59, "TaxData_T777New", []() -> CTaxData_Form * { return new TaxData_T777New; }},
        {CTaxData_Form::KIND_FORM, 89, "CTaxData_T1219", []() -> CTaxData_Form * { return new CTaxData_T1219; }},
        {CTaxData_Form::KIND_FORM, 92, "TaxData_TL2_New", []() -> CTaxData_Form * { return new TaxData_TL2_New; }},
        {CTaxData_Form::KIND_FORM, 93, "TaxData_T1KSNew", []() -> CTaxData_Form * { return new TaxData_T1KSNew(93); }},
        {CTaxData_Form::KIND_FORM, 96, "TaxData_T183New", []() -> CTaxData_Form * { return new TaxData_T183New; }},
        {CTaxData_Form::KIND_FORM, 97, "CTaxData_T1153", []() -> CTaxData_Form * { return new CTaxData_T1153; }},
        {CTaxData_Form::KIND_FORM, 101, "TaxData_T1135New", []() -> CTaxData_Form * { return new TaxData_T1135New; }},
        {CTaxData_Form::KIND_FORM, 102, "TaxData_T1MNew", []() -> CTaxData_Form * { return new TaxData_T1MNew; }},
        {CTaxData_Form::KIND_FORM, 103, "CTaxData_T1223", []() -> CTaxData_Form * { return new CTaxData_T1223; }},
        {CTaxData_Form::KIND_FORM, 105, "TaxData_T746New", []() -> CTaxData_Form * { return new TaxData_T746New; }},
        {CTaxData_Form::KIND_FORM, 107, "CTaxData_T1229", []() -> CTaxData_Form * { return new CTaxData_T1229; }},
        {CTaxData_Form::KIND_FORM, 113, "TaxData_T1170", []() -> CTaxData_Form * { return new TaxData_T1170; }},
        {CTaxData_Form::KIND_FORM, 116, "CTaxData_T1ADJ", []() -> CTaxData_Form * { return new CTaxData_T1ADJ; }},
        {CTaxData_Form::KIND_FORM, 117, "TaxData_T1013New", []() -> CTaxData_Form * { return new TaxData_T1013New; }},
        {CTaxData_Form::KIND_FORM, 118, "TaxData_T1032_New", []() -> CTaxData_Form * { return new TaxData_T1032_New; }},
        {CTaxData_Form::KIND_FORM, 119, "TaxData_Sch6", []() -> CTaxData_Form * { return new TaxData_Sch6; }},
        {CTaxData_Form::KIND_FORM, 124, "CTaxData_T2205", []() -> CTaxData_Form * { return new CTaxData_T2205; }},
        {CTaxData_Form::KIND_FORM, 125, "TaxData_T2125_New",
         []() -> CTaxData_Form * { return new TaxData_T2125_New(125); }},
        {CTaxData_Form::KIND_FORM, 131, "TaxData_T2125_New",
         []() -> CTaxData_Form * { return new TaxData_T2125_New(131); }},
        {CTaxData_Form::KIND_FORM, 133, "TaxData_Sch12_MultigHomeReno",
         []() -> CTaxData_Form * { return new TaxData_Sch12_MultigHomeReno; }},
        {CTaxData_Form::KIND_FORM, 136, "TaxData_RC267New", []() -> CTaxData_Form * { return new TaxData_RC267New; }},
        {CTaxData_Form::KIND_FORM, 137, "TaxData_RC268New", []() -> CTaxData_Form * { return new TaxData_RC268New; }},
        {CTaxData_Form::KIND_FORM, 138, "TaxData_RC269", []() -> CTaxData_Form * { return new TaxData_RC269; }},
        {CTaxData_Form::KIND_FORM, 139, "TaxData_Sch13", []() -> CTaxData_Form * { return new TaxData_Sch13; }},
        {CTaxData_Form::KIND_FORM, 145, "TaxData_RC359", []() -> CTaxData_Form * { return new TaxData_RC359; }},
        {CTaxData_Form::KIND_FORM, 147, "TaxData_T2091", []() -> CTaxData_Form * { return new TaxData_T2091(147); }},
        {CTaxData_Form::KIND_FORM, 148, "TaxData_RC381", []() -> CTaxData_Form * { return new TaxData_RC381; }},
        {CTaxData_Form::KIND_FORM, 149, "TaxData_RC383", []() -> CTaxData_Form * { return new TaxData_RC383; }},
        {CTaxData_Form::KIND_FORM, 150, "TaxData_Sch8_14", []() -> CTaxData_Form * { return new TaxData_Sch8_14; }},
        {CTaxData_Form::KIND_FORM, 151, "TaxData_UnusedForm",
         []() -> CTaxData_Form * { return new TaxData_UnusedForm(151); }},
        {CTaxData_Form::KIND_FORM, 156, "TaxData_T2203", []() -> CTaxData_Form * { return new TaxData_T2203; }},
        {CTaxData_Form::KIND_FORM, 157, "TaxData_Sch12_2016",
         []() -> CTaxData_Form * { return new TaxData_Sch12_2016; }},
        {CTaxData_Form::KIND_FORM, 159, "TaxData_T1KSNew",
         []() -> CTaxData_Form * { return new TaxData_T1KSNew(159); }},
        {CTaxData_Form::KIND_FORM, 160, "TaxData_T2091", []() -> CTaxData_Form * { return new TaxData_T2091(160); }},
        {CTaxData_Form::KIND_FORM, 161, "TaxData_T1159", []() -> CTaxData_Form * { return new TaxData_T1159; }},
        {CTaxData_Form::KIND_FORM, 165, "TaxData_T1KSNew",
         []() -> CTaxData_Form * { return new TaxData_T1KSNew(165); }},
        {CTaxData_Form::KIND_FORM, 166, "TaxData_UnusedForm",
         []() -> CTaxData_Form * { return new TaxData_UnusedForm(166); }},
        {CTaxData_Form::KIND_FORM, 167, "TaxData_SchA_B", []() -> CTaxData_Form * { return new TaxData_SchA_B; }},
        {CTaxData_Form::KIND_FORM, 168, "TaxData_SchC", []() -> CTaxData_Form * { return new TaxData_SchC; }},
        {CTaxData_Form::KIND_FORM, 171, "TaxData_T90", []() -> CTaxData_Form * { return new TaxData_T90; }},
        {CTaxData_Form::KIND_FORM, 173, "TaxData_T224", []() -> CTaxData_Form * { return new TaxData_T224; }},
        {CTaxData_Form::KIND_FORM, 174, "TaxData_T225", []() -> CTaxData_Form * { return new TaxData_T225; }},
        {CTaxData_Form::KIND_FORM, 179, "TaxData_T777Covid19",
         []() -> CTaxData_Form * { return new TaxData_T777Covid19; }},
        {CTaxData_Form::KIND_FORM, 181, "TaxData_T185", []() -> CTaxData_Form * { return new TaxData_T185; }},
        {CTaxData_Form::KIND_FORM, 184, "TaxData_RC59_e", []() -> CTaxData_Form * { return new TaxData_RC59_e; }},
        {CTaxData_Form::KIND_FORM, 185, "TaxData_RC59X_e", []() -> CTaxData_Form * { return new TaxData_RC59X_e; }},
        {CTaxData_Form::KIND_FORM, 186, "TaxData_T1044", []() -> CTaxData_Form * { return new TaxData_T1044; }},
        {CTaxData_Form::KIND_FORM, 193, "TaxData_T2043", []() -> CTaxData_Form * { return new TaxData_T2043; }},
        {CTaxData_Form::KIND_FORM, 198, "TaxData_UnusedForm",
         []() -> CTaxData_Form * { return new TaxData_UnusedForm(198); }},
        {CTaxData_Form::KIND_FORM, 199, "TaxData_T2039", []() -> CTaxData_Form * { return new TaxData_T2039; }},
        {CTaxData_Form::KIND_FORM, 205, "TaxData_Sch15", []() -> CTaxData_Form * { return new TaxData_Sch15; }},
        {CTaxData_Form::KIND_FORM, 207, "TaxData_T1248SchD", []() -> CTaxData_Form * { return new TaxData_T1248SchD; }},
        {CTaxData_Form::KIND_FORM, 209, "TaxData_InstalmentCalc",
         []() -> CTaxData_Form * { return new TaxData_InstalmentCalc; }},
        {CTaxData_Form::KIND_FORM, 210, "TaxData_WS_D1", []() -> CTaxData_Form * { return new TaxData_WS_D1; }},
        {CTaxData_Form::KIND_FORM, 212, "TaxData_T2048", []() -> CTaxData_Form * { return new TaxData_T2048; }},
        {CTaxData_Form::KIND_FORM, 213, "TaxData_T1198", []() -> CTaxData_Form * { return new TaxData_T1198; }},
    };
    return table;
}

const QVector<Entry> &slips()
{
    static const QVector<Entry> table{
        {CTaxData_Form::KIND_SLIP, 1, "TaxData_Slip_T4", []() -> CTaxData_Form * { return new TaxData_Slip_T4; }},
        {CTaxData_Form::KIND_SLIP, 2, "TaxData_Slip_T4A", []() -> CTaxData_Form * { return new TaxData_Slip_T4A; }},
        {CTaxData_Form::KIND_SLIP, 3, "TaxData_Slip_T4AP", []() -> CTaxData_Form * { return new TaxData_Slip_T4AP; }},
        {CTaxData_Form::KIND_SLIP, 4, "TaxData_Slip_T4RSP", []() -> CTaxData_Form * { return new TaxData_Slip_T4RSP; }},
        {CTaxData_Form::KIND_SLIP, 5, "TaxData_Slip_T4E", []() -> CTaxData_Form * { return new TaxData_Slip_T4E; }},
        {CTaxData_Form::KIND_SLIP, 6, "CSlipData_T4AOAS", []() -> CTaxData_Form * { return new CSlipData_T4AOAS; }},
        {CTaxData_Form::KIND_SLIP, 7, "TaxData_Slip_T4RIF", []() -> CTaxData_Form * { return new TaxData_Slip_T4RIF; }},
        {CTaxData_Form::KIND_SLIP, 8, "TaxData_Slip_T5", []() -> CTaxData_Form * { return new TaxData_Slip_T5; }},
        {CTaxData_Form::KIND_SLIP, 9, "TaxData_Slip_T3", []() -> CTaxData_Form * { return new TaxData_Slip_T3; }},
        {CTaxData_Form::KIND_SLIP, 10, "CSlipData_T5003", []() -> CTaxData_Form * { return new CSlipData_T5003; }},
        {CTaxData_Form::KIND_SLIP, 11, "CSlipData_T5007", []() -> CTaxData_Form * { return new CSlipData_T5007; }},
        {CTaxData_Form::KIND_SLIP, 13, "TaxData_Slip_T5013",
         []() -> CTaxData_Form * { return new TaxData_Slip_T5013; }},
        {CTaxData_Form::KIND_SLIP, 14, "TaxData_Slip_T4PS", []() -> CTaxData_Form * { return new TaxData_Slip_T4PS; }},
        {CTaxData_Form::KIND_SLIP, 15, "TaxData_Slip_T4ARCA",
         []() -> CTaxData_Form * { return new TaxData_Slip_T4ARCA; }},
        {CTaxData_Form::KIND_SLIP, 16, "TaxData_Slip_T5006",
         []() -> CTaxData_Form * { return new TaxData_Slip_T5006; }},
        {CTaxData_Form::KIND_SLIP, 17, "TaxData_Slip_RC62", []() -> CTaxData_Form * { return new TaxData_Slip_RC62; }},
        {CTaxData_Form::KIND_SLIP, 18, "TaxData_Slip_RC210",
         []() -> CTaxData_Form * { return new TaxData_Slip_RC210; }},
        {CTaxData_Form::KIND_SLIP, 21, "TaxData_Slip_MBShelterAssist",
         []() -> CTaxData_Form * { return new TaxData_Slip_MBShelterAssist; }},
        {CTaxData_Form::KIND_SLIP, 22, "TaxData_Slip_PRPP", []() -> CTaxData_Form * { return new TaxData_Slip_PRPP; }},
        {CTaxData_Form::KIND_SLIP, 23, "TaxData_Slip_T1204",
         []() -> CTaxData_Form * { return new TaxData_Slip_T1204; }},
        {CTaxData_Form::KIND_SLIP, 24, "TaxData_Slip_NR4", []() -> CTaxData_Form * { return new TaxData_Slip_NR4; }},
        {CTaxData_Form::KIND_SLIP, 25, "TaxData_Slip_T2202",
         []() -> CTaxData_Form * { return new TaxData_Slip_T2202; }},
        {CTaxData_Form::KIND_SLIP, 26, "TaxData_Slip_T4FHSA",
         []() -> CTaxData_Form * { return new TaxData_Slip_T4FHSA; }},
    };
    return table;
}

const QVector<Entry> &others()
{
    static const QVector<Entry> table{
        {CTaxData_Form::KIND_NOTE, 0, "TaxData_TaxNote", []() -> CTaxData_Form * { return new TaxData_TaxNote; }},
        {CTaxData_Form::KIND_WIZARD, 1, "TaxData_Wizard_General",
         []() -> CTaxData_Form * { return new TaxData_Wizard_General; }},
        {CTaxData_Form::KIND_WIZARD, 2, "TaxData_LastYearAmounts",
         []() -> CTaxData_Form * { return new TaxData_LastYearAmounts; }},
        {CTaxData_Form::KIND_WIZARD, 3, "CWizData_Dependant",
         []() -> CTaxData_Form * { return new CWizData_Dependant; }},
        {CTaxData_Form::KIND_WIZARD, 4, "CWizData_MedExp", []() -> CTaxData_Form * { return new CWizData_MedExp; }},
        {CTaxData_Form::KIND_WIZARD, 5, "TaxData_RRSPContrib",
         []() -> CTaxData_Form * { return new TaxData_RRSPContrib; }},
    };
    return table;
}

QVector<Entry> all()
{
    return forms() + slips() + others();
}

namespace {
CTaxData_Form *makeFrom(const QVector<Entry> &table, int kind, int code)
{
    for (const Entry &e : table)
        if (e.kind == kind && e.code == code)
            return e.make();
    return nullptr;
}
} // namespace

CTaxData_Form *makeForm(int code)
{
    return makeFrom(forms(), CTaxData_Form::KIND_FORM, code);
}

CTaxData_Form *makeSlip(int code)
{
    return makeFrom(slips(), CTaxData_Form::KIND_SLIP, code);
}

CTaxData_Form *makeWizardObject(int kind)
{
    return makeFrom(others(), CTaxData_Form::KIND_WIZARD, kind);
}

CTaxData_Form *makeNote()
{
    return makeFrom(others(), CTaxData_Form::KIND_NOTE, 0);
}

} // namespace FormClassTable
