#pragma once
// The one rule every test of an amount uses: an amount is present when it is
// at least 0.009 away from zero.

constexpr double kAmountPresentLimit = 0.009;

inline bool isAmountPresent(double v)
{
    return v >= kAmountPresentLimit || v <= -kAmountPresentLimit;
}

// Positive: at least the limit above zero (a negative amount never is).
inline bool isAmountPositive(double v)
{
    return v >= kAmountPresentLimit;
}

// a exceeds b when it is larger by at least the limit.
inline bool isAmountExceeding(double a, double b)
{
    return a > b && a - b >= kAmountPresentLimit;
}
