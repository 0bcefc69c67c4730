#pragma once
// The coarse-to-fine search of the spouse optimiser: one amount x between two
// bounds, tried in five passes with the steps 100, 10, 1, 0.1 and 0.01, each
// pass around the best value of the one before.  Every candidate costs a
// whole family recalculation, so the passes keep the count near
// (upper - lower) / 100 + 4 x 21 instead of one per cent.
#include <functional>

// Writes x into the forms, recalculates and gives the family balance.
using BalanceAt = std::function<double(double x)>;

// The x of the lowest balance found, starting from start whose balance is
// startBalance (not recalculated).  Within a pass x runs from the window's
// low end by adding the step while it stays below the high end, which is
// never tried; only a strictly lower balance replaces the best.
double searchLowestBalance(double lower, double upper, double start, double startBalance, const BalanceAt &balanceAt);
