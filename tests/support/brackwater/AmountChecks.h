#pragma once
// Shared by the calculation tests: an amount compared within rounding noise
// (far below a cent).  A family's return-file bytes: ReturnFileBytes.h.
#include <cmath>
#include <QString>
#include <QTest>

inline bool nearAmount(double a, double b)
{
    return std::fabs(a - b) < 1e-4;
}

#define CHECK_AMOUNT(actual, expected)                                                                                 \
    QVERIFY2(nearAmount((actual), (expected)), qPrintable(QStringLiteral("%1 = %2, expected %3")                       \
                                                              .arg(QLatin1String(#actual))                             \
                                                              .arg(double(actual), 0, 'f', 6)                          \
                                                              .arg(double(expected), 0, 'f', 6)))
