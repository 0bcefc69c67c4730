#pragma once
// 2024 rates of every province and territory with a tax library: the tax
// brackets, the basic personal amount and the province's two forms.  Each
// library is built from the same source and picks its own row by code.
#include "TaxEnums.h"

struct ProvincialRates
{
    int province;
    int taxForm;        // provincial tax and credits (counterpart of Schedule 2)
    int tuitionForm;    // provincial tuition amount (counterpart of Schedule 11)
    double basicAmount; // basic personal amount
    int bracketCount;
    // Upper limits of every bracket but the last, and the rate of each
    // bracket; the lowest rate is also the credit rate.
    double limits[7];
    double rates[8];
};

inline constexpr ProvincialRates kProvincialRates[] = {
    {PROV_AB, FORM_AB428, FORM_AB_S11, 21885.0, 5, {148269, 177922, 237230, 355845}, {0.10, 0.12, 0.13, 0.14, 0.15}},
    {PROV_BC,
     FORM_BC428,
     FORM_BC_S11,
     12580.0,
     7,
     {47937, 95875, 110076, 133664, 181232, 252752},
     {0.0506, 0.077, 0.105, 0.1229, 0.147, 0.168, 0.205}},
    {PROV_MB, FORM_MB428, FORM_MB_S11, 15780.0, 3, {47000, 100000}, {0.108, 0.1275, 0.174}},
    {PROV_NB, FORM_NB428, FORM_NB_S11, 13044.0, 4, {49958, 99916, 185064}, {0.094, 0.14, 0.16, 0.195}},
    {PROV_NL,
     FORM_NL428,
     FORM_NL_S11,
     10818.0,
     8,
     {43198, 86395, 154244, 215943, 275870, 551739, 1103478},
     {0.087, 0.145, 0.158, 0.178, 0.198, 0.208, 0.213, 0.218}},
    {PROV_NS, FORM_NS428, FORM_NS_S11, 8744.0, 5, {29590, 59180, 93000, 150000}, {0.0879, 0.1495, 0.1667, 0.175, 0.21}},
    {PROV_NT, FORM_NT428, FORM_NT_S11, 17373.0, 4, {50597, 101198, 164525}, {0.059, 0.086, 0.122, 0.1405}},
    {PROV_NU, FORM_NU428, FORM_NU_S11, 18767.0, 4, {53268, 106537, 173205}, {0.04, 0.07, 0.09, 0.115}},
    {PROV_ON,
     FORM_ON428,
     FORM_ON_S11,
     12399.0,
     5,
     {51446, 102894, 150000, 220000},
     {0.0505, 0.0915, 0.1116, 0.1216, 0.1316}},
    {PROV_PE,
     FORM_PE428,
     FORM_PE_S11,
     13500.0,
     5,
     {32656, 64313, 105000, 140000},
     {0.0965, 0.1363, 0.1665, 0.18, 0.1875}},
    {PROV_SK, FORM_SK428, FORM_SK_S11, 18491.0, 3, {52057, 148734}, {0.105, 0.125, 0.145}},
    {PROV_YT, FORM_YT428, FORM_YT_S11, 15705.0, 5, {55867, 111733, 173205, 500000}, {0.064, 0.09, 0.109, 0.128, 0.15}},
};

inline constexpr const ProvincialRates *findProvincialRates(int province)
{
    for (const ProvincialRates &r : kProvincialRates)
        if (r.province == province)
            return &r;
    return nullptr;
}

// Tax on an amount of taxable income by the brackets of a row.
inline double provincialBracketTax(const ProvincialRates &r, double income)
{
    double tax = 0.0;
    double lower = 0.0;
    for (int i = 0; i < r.bracketCount && income > lower; ++i) {
        const bool last = i == r.bracketCount - 1;
        const double upper = last ? income : (income < r.limits[i] ? income : r.limits[i]);
        tax += (upper - lower) * r.rates[i];
        if (last)
            break;
        lower = r.limits[i];
    }
    return tax;
}
