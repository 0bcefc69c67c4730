// The form, slip, wizard and province tables and the predicates over them.
#include <QtTest>
#include <QSet>
#include <QRegularExpression>

#include "FormCodeTests.h"
#include "FormPredicates.h"

// The numbers are part of the file format: spot-check the enumerators.
static_assert(FORM_T1 == 1 && FORM_SCH2 == 3 && FORM_SCH3 == 4 && FORM_SCH5 == 6, "form codes");
static_assert(FORM_T776 == 12 && FORM_T1163 == 15 && FORM_T2042 == 21 && FORM_T2209 == 35, "form codes");
static_assert(FORM_T5013 == 38 && FORM_T2121 == 51 && FORM_T1DD == 52 && FORM_RC71 == 53, "form codes");
static_assert(FORM_T1KS == 93 && FORM_T183 == 96 && FORM_T1135 == 101 && FORM_T1M == 102, "form codes");
static_assert(FORM_T1273 == 109 && FORM_T1013 == 117 && FORM_T1032 == 118 && FORM_SCH6 == 119, "form codes");
static_assert(FORM_T2125 == 125 && FORM_T2125_COMMISSION == 131 && FORM_T2091 == 147, "form codes");
static_assert(FORM_RC381 == 148 && FORM_SCH8 == 150 && FORM_T2203 == 156 && FORM_T1KS_REFILE == 159, "form codes");
static_assert(FORM_T2091_WS == 160 && FORM_T1159 == 161 && FORM_T1KS_PRIOR == 165 && FORM_SCH_A_B == 167, "form codes");
static_assert(FORM_SCH_C == 168 && FORM_T185 == 181 && FORM_WS_D1 == 210 && FORM_T1198 == 213, "form codes");
static_assert(FORM_ON428 == 26 && FORM_YT_S11 == 111 && FORM_CODE_16 == 16, "form codes");
static_assert(SLIP_T4 == 1 && SLIP_T5 == 8 && SLIP_T3 == 9 && SLIP_T5013 == 13 && SLIP_T4FHSA == 26, "slip codes");
static_assert(PROV_QC == 11 && PROV_YT == 13 && PROV_SEC216 == 15 && PROV_SEC217 == 16, "province codes");
static_assert(WIZARD_LASTYEAR_AMOUNTS == 2 && WIZARD_PROVINCIAL == 6, "wizard kinds");

// Codes that the federal form factory makes: every one must stay readable.
static const int kFactoryCodes[] = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  17,  18,  20,  21,  23,  28,  29,  30,
    31,  32,  35,  37,  38,  39,  40,  49,  51,  52,  53,  55,  57,  59,  89,  92,  93,  96,  97,  101, 102, 103, 105,
    107, 113, 116, 117, 118, 119, 124, 125, 131, 133, 136, 137, 138, 139, 145, 147, 148, 149, 150, 151, 156, 157, 159,
    160, 161, 165, 166, 167, 168, 171, 173, 174, 179, 181, 184, 185, 186, 193, 198, 199, 205, 207, 209, 210, 212, 213};

// Provincial counterparts of Schedule 2 and Schedule 11 by province code.
struct Counterpart
{
    int province, sch2, sch11;
};
static const Counterpart kCounterparts[] = {{1, 47, 48}, {2, 43, 44},  {3, 90, 91},  {4, 94, 95},
                                            {5, 64, 65}, {6, 72, 73},  {7, 68, 69},  {8, 76, 77},
                                            {9, 26, 27}, {10, 79, 80}, {12, 82, 83}, {13, 110, 111}};

static QSet<int> factoryCodes()
{
    QSet<int> s;
    for (int c : kFactoryCodes)
        s.insert(c);
    return s;
}

class TestFormTables : public QObject
{
    Q_OBJECT
private slots:
    void everyFormCodeHasRow();
    void formNames_data();
    void formNames();
    void slipRows();
    void wizardRows();
    void provinceRows();

    void mandatory_data();
    void mandatory();
    void multiple();
    void sharable_data();
    void sharable();
    void sfd_data();
    void sfd();
    void provinceSupported_data();
    void provinceSupported();
    void formProv_data();
    void formProv();
    void expired();
    void lifeColumns_data();
    void lifeColumns();
    void t1013OrT185_data();
    void t1013OrT185();

    void federalList();
    void provinceFormLists();
};

void TestFormTables::everyFormCodeHasRow()
{
    QCOMPARE(Global_Forms_Info[0].code, 0);
    QSet<QString> constNames;
    const QRegularExpression ident("^[A-Za-z_][A-Za-z0-9_]*$");
    for (int code = FORM_CODE_FIRST; code <= FORM_CODE_LAST; ++code) {
        const FORM_INFO *row = getFormInfo(code);
        QVERIFY2(row, qPrintable(QString::number(code)));
        QCOMPARE(row->code, code);
        QVERIFY2(row->shortName && *row->shortName, qPrintable(QString::number(code)));
        QVERIFY2(row->name && *row->name, qPrintable(QString::number(code)));
        QVERIFY(row->description && row->fileName);
        // Generated report tables declare one constant per row.
        const QString cn = QString::fromLatin1(row->constName);
        QVERIFY2(ident.match(cn).hasMatch(), qPrintable(cn));
        QVERIFY2(!constNames.contains(cn), qPrintable(cn));
        constNames.insert(cn);
    }
    QVERIFY(!getFormInfo(0));
    QVERIFY(!getFormInfo(FORM_CODE_LAST + 1));
    QVERIFY(!getFormInfo(-1));
    QCOMPARE(QString(getFormShortName(FORM_CODE_LAST + 1)), QString());
}

void TestFormTables::formNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shortName");
    const struct
    {
        int code;
        const char *name;
    } rows[] = {
        {1, "T1"},       {3, "Sch2"},    {4, "Sch3"},     {6, "Sch5"},    {7, "Sch7"},    {9, "Sch9"},
        {11, "Sch11"},   {12, "T776"},   {13, "T778"},    {15, "T1163"},  {18, "T1212"},  {20, "T2038"},
        {21, "T2042"},   {23, "T2204"},  {28, "GST370"},  {29, "T1206"},  {31, "T691"},   {32, "T936"},
        {37, "T2017"},   {38, "T5013"},  {39, "T1A"},     {40, "T657"},   {51, "T2121"},  {52, "T1-DD"},
        {53, "RC71"},    {55, "T5004"},  {57, "CPT20"},   {59, "T777"},   {92, "TL2"},    {93, "T1-KS"},
        {96, "T183"},    {97, "T1153"},  {101, "T1135"},  {102, "T1-M"},  {103, "T1223"}, {107, "T1229"},
        {109, "T1273"},  {113, "T1170"}, {116, "T1-ADJ"}, {117, "T1013"}, {118, "T1032"}, {119, "Sch6"},
        {124, "T2205"},  {125, "T2125"}, {136, "RC267"},  {137, "RC268"}, {138, "RC269"}, {139, "Sch13"},
        {145, "RC359"},  {148, "RC381"}, {149, "RC383"},  {150, "Sch8"},  {156, "T2203"}, {161, "T1159"},
        {167, "SchA/B"}, {168, "SchC"},  {171, "T90"},    {173, "T224"},  {174, "T225"},  {181, "T185"},
        {193, "T2043"},  {205, "Sch15"}, {212, "T2048"},  {213, "T1198"}, {26, "ON428"},  {47, "AB428"},
        {110, "YT428"},
    };
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r.code))) << r.code << QString::fromLatin1(r.name);
}

void TestFormTables::formNames()
{
    QFETCH(int, code);
    QFETCH(QString, shortName);
    QCOMPARE(QString::fromLatin1(getFormShortName(code)), shortName);
    QCOMPARE(QString::fromLatin1(Global_Forms_Info[code].name), shortName);
}

void TestFormTables::slipRows()
{
    QSet<QString> constNames;
    for (int code = SLIP_CODE_FIRST; code <= SLIP_CODE_LAST; ++code) {
        QCOMPARE(Global_Slips_Info[code].code, code);
        QVERIFY(*Global_Slips_Info[code].name);
        const QString cn = QString::fromLatin1(Global_Slips_Info[code].constName);
        QVERIFY2(!constNames.contains(cn), qPrintable(cn));
        constNames.insert(cn);
    }
    // The names the add-slip commands show.
    const struct
    {
        int code;
        const char *name;
    } names[] = {{1, "T4"},
                 {2, "T4A"},
                 {3, "T4A(P)"},
                 {4, "T4RSP"},
                 {5, "T4E"},
                 {6, "T4A(OAS)"},
                 {7, "T4RIF"},
                 {8, "T5"},
                 {9, "T3"},
                 {10, "T5003"},
                 {11, "T5007"},
                 {13, "T5013"},
                 {14, "T4PS"},
                 {15, "T4A-RCA"},
                 {16, "T5006"},
                 {17, "RC62"},
                 {18, "RC210"},
                 {19, "T5008"},
                 {21, "Manitoba shelter benefit"},
                 {22, "PRPP"},
                 {23, "T1204"},
                 {24, "NR4"},
                 {25, "T2202"},
                 {26, "T4FHSA"}};
    for (const auto &n : names)
        QCOMPARE(QString::fromLatin1(getSlipName(n.code)), QString::fromLatin1(n.name));
    QVERIFY(!getSlipInfo(0));
    QVERIFY(!getSlipInfo(27));
}

void TestFormTables::wizardRows()
{
    for (int kind = WIZARD_KIND_FIRST; kind <= WIZARD_KIND_LAST; ++kind) {
        QCOMPARE(Global_TaxWizard_Info[kind].kind, kind);
        QVERIFY(*getTaxWizardName(kind));
    }
    QVERIFY(!getTaxWizardInfo(0));
    QVERIFY(!getTaxWizardInfo(7));
}

void TestFormTables::provinceRows()
{
    for (int p = 0; p <= PROV_CODE_LAST; ++p)
        QCOMPARE(Global_Provs_Info[p].code, p);
    QCOMPARE(QString(getProvName(PROV_ON)), QString("Ontario"));
    QCOMPARE(QString(getProvAbbr(PROV_ON)), QString("ON"));
    QCOMPARE(QString(getProvAbbr(PROV_QC)), QString("QC"));
    QCOMPARE(QString(getProvAbbr(PROV_YT)), QString("YT"));
    for (int p = 1; p <= PROV_CODE_LAST; ++p)
        QCOMPARE(int(qstrlen(getProvAbbr(p))), 2);
    QCOMPARE(QString(Global_Provs_Info[PROV_ON].libBaseName), QString("wfprov_on"));
    QCOMPARE(QString(getProvName(17)), QString());
}

void TestFormTables::mandatory_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("T1, non-resident") << 14 << 1 << true;
    QTest::newRow("T1-KS, non-resident") << 14 << 93 << true;
    QTest::newRow("T1, section 217") << 16 << 1 << true;
    QTest::newRow("T1, no province") << 0 << 1 << true;
    QTest::newRow("T1-KS re-file copy") << 14 << 159 << false;
    QTest::newRow("T1159 by table") << 15 << 161 << false;
    QTest::newRow("Sch5") << 14 << 6 << false;
    QTest::newRow("T2203 by table") << 9 << 156 << false;
    QTest::newRow("ON428 in Ontario") << 9 << 26 << true;
    QTest::newRow("ON428 elsewhere") << 1 << 26 << false;
    QTest::newRow("ON tuition in Ontario") << 9 << 27 << false;
    QTest::newRow("unknown code") << 14 << 0 << false;
    QTest::newRow("code above range") << 14 << FORM_CODE_LAST + 1 << false;
}

void TestFormTables::mandatory()
{
    QFETCH(int, province);
    QFETCH(int, code);
    QFETCH(bool, expected);
    QCOMPARE(IsFormMandatory(2, province, code), expected);
    if (province == 14)
        QCOMPARE(IsFormMandatory(2, code), expected);
}

void TestFormTables::multiple()
{
    const QSet<int> multi = {12, 15, 21, 35, 38, 51, 59, 92, 102, 125, 131, 147, 160};
    for (int code = -1; code <= FORM_CODE_LAST + 1; ++code)
        QCOMPARE(IsMultipleForm(code), multi.contains(code));
}

void TestFormTables::sharable_data()
{
    QTest::addColumn<bool>("slip");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("form T776") << false << 12 << true;
    QTest::newRow("form T2125") << false << 125 << true;
    QTest::newRow("form commission") << false << 131 << true;
    QTest::newRow("form Sch9") << false << 9 << true;
    QTest::newRow("form T1") << false << 1 << false;
    QTest::newRow("form T1-KS") << false << 93 << false;
    QTest::newRow("form 0") << false << 0 << false;
    QTest::newRow("form past the last") << false << FORM_CODE_LAST + 1 << false;
    QTest::newRow("slip T5") << true << 8 << true;
    QTest::newRow("slip T3") << true << 9 << true;
    QTest::newRow("slip T4") << true << 1 << false;
    QTest::newRow("slip 0") << true << 0 << false;
    QTest::newRow("slip 27") << true << 27 << false;
}

void TestFormTables::sharable()
{
    QFETCH(bool, slip);
    QFETCH(int, code);
    QFETCH(bool, expected);
    QCOMPARE(slip ? IsSlipSharable(code) : IsFormSharable(code), expected);
}

void TestFormTables::sfd_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    for (int c : {12, 15, 21, 51, 59, 92, 109, 125, 131, 147, 160, 179})
        QTest::newRow(qPrintable(QString("sfd %1").arg(c))) << c << true;
    for (int c : {0, 1, 19, 22, 33, 35, 38, 93, 101, FORM_CODE_LAST + 1})
        QTest::newRow(qPrintable(QString("not %1").arg(c))) << c << false;
}

void TestFormTables::sfd()
{
    QFETCH(int, code);
    QFETCH(bool, expected);
    QCOMPARE(IsSFDForm(code), expected);
}

void TestFormTables::provinceSupported_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<bool>("expected");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("negative") << -1 << false;
    for (int p = 1; p <= 13; ++p)
        QTest::newRow(qPrintable(QString("prov %1").arg(p))) << p << (p != PROV_QC);
    QTest::newRow("non-resident") << 14 << false;
    QTest::newRow("section 216") << 15 << false;
    QTest::newRow("section 217") << 16 << false;
    QTest::newRow("past table") << 17 << false;
}

void TestFormTables::provinceSupported()
{
    QFETCH(int, province);
    QFETCH(bool, expected);
    QCOMPARE(IsProvinceSupported(province), expected);
    // The library loader needs a name exactly for the supported provinces.
    if (province >= 0 && province <= PROV_CODE_LAST)
        QCOMPARE(*Global_Provs_Info[province].libBaseName != 0, expected);
}

void TestFormTables::formProv_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("province");
    for (const Counterpart &c : kCounterparts) {
        QTest::newRow(qPrintable(QString("sch2 of %1").arg(c.province))) << c.sch2 << c.province;
        QTest::newRow(qPrintable(QString("sch11 of %1").arg(c.province))) << c.sch11 << c.province;
    }
    QTest::newRow("SK form 81") << 81 << int(PROV_SK);
    QTest::newRow("T1") << 1 << 0;
    QTest::newRow("T2203") << 156 << 0;
    QTest::newRow("placeholder") << 16 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("past range") << FORM_CODE_LAST + 1 << 0;
}

void TestFormTables::formProv()
{
    QFETCH(int, code);
    QFETCH(int, province);
    QCOMPARE(getFormProv(code), province);
}

void TestFormTables::expired()
{
    // Everything a class reads, federal or provincial, must be kept.
    for (int c : kFactoryCodes)
        QVERIFY2(!IsFormExpired(c, 0), qPrintable(QString::number(c)));
    for (const Counterpart &c : kCounterparts) {
        QVERIFY(!IsFormExpired(c.sch2));
        QVERIFY(!IsFormExpired(c.sch11));
    }
    QVERIFY(!IsFormExpired(81));
    // Types that readers drop.
    for (int c : {16, 100, 114, 115, 120, 134, 141, 211})
        QVERIFY2(IsFormExpired(c, 0), qPrintable(QString::number(c)));
    QVERIFY(!IsFormExpired(0));
    QVERIFY(!IsFormExpired(FORM_CODE_LAST + 1));
}

void TestFormTables::lifeColumns_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("carryDrops");
    QTest::addColumn<bool>("classFileOnly");
    QTest::addColumn<bool>("inOldFiles");
    // Live forms the next year does not keep; their neighbours it does.
    QTest::newRow("Sch8-Old") << int(FORM_SCH8_OLD) << true << false << false;
    QTest::newRow("Sch8") << int(FORM_SCH8) << false << false << false;
    QTest::newRow("T1-KS(ReFile)") << int(FORM_T1KS_REFILE) << true << true << false;
    QTest::newRow("T1-KS(Prior)") << int(FORM_T1KS_PRIOR) << false << true << false;
    QTest::newRow("T1-KS") << int(FORM_T1KS) << false << false << false;
    QTest::newRow("RC381") << int(FORM_RC381) << false << false << false;
    QTest::newRow("T2125-Commission") << int(FORM_T2125_COMMISSION) << false << true << false;
    QTest::newRow("T2125") << int(FORM_T2125) << false << false << false;
    // Expired codes: all dropped; only some known in old files.
    for (int c : {19, 22, 33, 34, 58, 100, 109, 114, 115, 120, 134, 141})
        QTest::newRow(qPrintable(QString("old %1").arg(c))) << c << true << false << true;
    for (int c : {16, 112, 211})
        QTest::newRow(qPrintable(QString("expired %1").arg(c))) << c << true << false << false;
    QTest::newRow("0") << 0 << false << false << false;
    QTest::newRow("past the last") << FORM_CODE_LAST + 1 << false << false << false;
}

void TestFormTables::lifeColumns()
{
    QFETCH(int, code);
    QFETCH(bool, carryDrops);
    QFETCH(bool, classFileOnly);
    QFETCH(bool, inOldFiles);
    QCOMPARE(IsFormDroppedOnCarryForward(code), carryDrops);
    QCOMPARE(IsFormClassFileOnly(code), classFileOnly);
    QCOMPARE(IsFormInOldFiles(code), inOldFiles);
}

void TestFormTables::t1013OrT185_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("T1013") << int(FORM_T1013) << true;
    QTest::newRow("T185") << int(FORM_T185) << true;
    QTest::newRow("below T1013") << FORM_T1013 - 1 << false;
    QTest::newRow("above T1013") << FORM_T1013 + 1 << false;
    QTest::newRow("below T185") << FORM_T185 - 1 << false;
    QTest::newRow("above T185") << FORM_T185 + 1 << false;
    // The other codes one bit away: 64 below the T1013, 128 above it.
    QTest::newRow("T1013 - 64") << FORM_T1013 - 64 << false;
    QTest::newRow("T1013 + 128") << FORM_T1013 + 128 << false;
    QTest::newRow("T1013 + 192") << FORM_T1013 + 192 << false;
    QTest::newRow("0") << 0 << false;
}

void TestFormTables::t1013OrT185()
{
    QFETCH(int, code);
    QFETCH(bool, expected);
    QCOMPARE(isT1013OrT185(code), expected);
}

void TestFormTables::federalList()
{
    const QSet<int> factory = factoryCodes();
    QSet<int> seen;
    QSet<int> offered;
    for (int i = 0; i < Federal_Forms_Count; ++i) {
        const FED_FORM_INFO &f = Federal_Forms_Info[i];
        QVERIFY2(factory.contains(f.code), qPrintable(QString::number(f.code)));
        QVERIFY(!seen.contains(f.code));
        seen.insert(f.code);
        QCOMPARE(getFormProv(f.code), 0);
        if ((f.flags & FEDFORM_ADDABLE) && f.flags2 == 0 && !IsFormExpired(f.code, 0))
            offered.insert(f.code);
    }
    QCOMPARE(seen, factory);
    // The add-form list: never the T1 or a T1-KS, and no SFD form twice.
    for (int c : {1, 93, 159, 165, 2, 5, 151, 166, 198})
        QVERIFY2(!offered.contains(c), qPrintable(QString::number(c)));
    QVERIFY(offered.contains(FORM_SCH5));
    QVERIFY(offered.contains(FORM_T1135));
    QSet<int> sfd;
    for (int i = 0; i < SFD_Forms_Count; ++i) {
        const int c = SFD_Forms_Info[i];
        QVERIFY2(IsSFDForm(c) && factory.contains(c) && !offered.contains(c), qPrintable(QString::number(c)));
        sfd.insert(c);
    }
    QVERIFY(sfd.contains(FORM_T2125) && sfd.contains(FORM_T776) && sfd.contains(FORM_T2125_COMMISSION));
}

void TestFormTables::provinceFormLists()
{
    for (int p = 0; p <= PROV_CODE_LAST; ++p) {
        const PROV_FORMS_ROW &row = Province_Forms_Info[p];
        QVERIFY(row.count == 0 || row.items);
        for (int i = 0; i < row.count; ++i) {
            QCOMPARE(getFormProv(row.items[i].code), p);
            QVERIFY(!IsFormExpired(row.items[i].code));
        }
        if (!IsProvinceSupported(p))
            QCOMPARE(row.count, 0);
    }
    // Each counterpart belongs to its province's list; the provincial tax
    // form comes with the province, the tuition form only on request.
    for (const Counterpart &c : kCounterparts) {
        const PROV_FORMS_ROW &row = Province_Forms_Info[c.province];
        int autoSch2 = -1, autoSch11 = -1;
        for (int i = 0; i < row.count; ++i) {
            if (row.items[i].code == c.sch2)
                autoSch2 = row.items[i].automatic;
            if (row.items[i].code == c.sch11)
                autoSch11 = row.items[i].automatic;
        }
        QCOMPARE(autoSch2, 1);
        QCOMPARE(autoSch11, 0);
    }
}

QTEST_GUILESS_MAIN(TestFormTables)
#include "tst_formtables.moc"
