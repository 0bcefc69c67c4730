#include "LowestBalanceSearch.h"

#include <algorithm>

double searchLowestBalance(double lower, double upper, double start, double startBalance, const BalanceAt &balanceAt)
{
    // Listed, not divided down: a loop that stops once the divided step is
    // no longer above 0.01 in double precision would skip the last pass.
    static const double kSteps[] = {100.0, 10.0, 1.0, 0.1, 0.01};
    double best = start;
    double bestBalance = startBalance;
    double lo = lower;
    double hi = upper;
    for (double step : kSteps) {
        for (double x = lo; x < hi; x += step) {
            const double b = balanceAt(x);
            if (b < bestBalance) {
                bestBalance = b;
                best = x;
            }
            if (x + step == x) // too large for the step to move it
                break;
        }
        lo = std::max(lower, best - step);
        hi = std::min(upper, best + step);
    }
    return best;
}
