#pragma once
// Tax brackets of one jurisdiction (the federal ones by default): the tax on
// an income and the bracket it falls in.
#include <QVector>

struct STRUCT_TAX_STAIRS_JURISDICTION
{
    struct Stair
    {
        double upTo; // upper bound of the band; the last band is open
        double rate;
    };
    // The band an income falls in: its lower bound, its rate and the tax on
    // the income below it.
    struct StairStep
    {
        double lower = 0.0;
        double rate = 0.0;
        double taxBelow = 0.0;
    };

    QVector<Stair> stairs;

    // The 2024 federal brackets.
    STRUCT_TAX_STAIRS_JURISDICTION();

    double taxOn(double income) const;
    StairStep stepOf(double income) const;
    // Tax on the spouse's taxable income at these brackets, for the transfer of
    // amounts from the spouse; step receives the bracket it falls in.
    double CalcAlgoForSpouseF260S2(double spouseTaxableIncome, StairStep &step) const;
};
