#pragma once
// Small arithmetic shared by the form calculations.
#include "TaxRules2024.h"

#include <QtGlobal>

namespace FormMath {

// An amount counts as present when it is at least 0.009 away from zero.
inline bool entered(double v) { return v >= TaxRules2024::kZero || v <= -TaxRules2024::kZero; }
inline double pos(double v) { return v > 0.0 ? v : 0.0; }
inline double minOf(double a, double b) { return a < b ? a : b; }
inline double maxOf(double a, double b) { return a > b ? a : b; }
// Division that gives the fallback for a zero divisor.
inline double div(double a, double b, double fallback = 0.0) { return b == 0.0 ? fallback : a / b; }
// Whole dollars, half away from zero.
inline double roundWhole(double v)
{
    return v <= -TaxRules2024::kZero ? double(qint64(v - 0.5)) : double(qint64(v + 0.5));
}

} // namespace FormMath

using FormMath::entered;
using FormMath::pos;
