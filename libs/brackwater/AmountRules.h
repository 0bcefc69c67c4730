#pragma once
// The one rule every test of an amount uses: an amount is present when it is
// at least 0.009 away from zero.

constexpr double kAmountPresentLimit = 0.009;

inline bool isAmountPresent(double v)
{
    return v >= kAmountPresentLimit || v <= -kAmountPresentLimit;
}
