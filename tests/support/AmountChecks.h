#pragma once
// Shared by the calculation tests: an amount compared within rounding noise
// (far below a cent), and a family as the return file writes it.
#include <cmath>
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QTest>

#include "FamilyTaxData.h"
#include "ReturnFile.h"

inline bool nearAmount(double a, double b)
{
    return std::fabs(a - b) < 1e-4;
}

#define CHECK_AMOUNT(actual, expected)                                                                                 \
    QVERIFY2(nearAmount((actual), (expected)), qPrintable(QStringLiteral("%1 = %2, expected %3")                       \
                                                              .arg(QLatin1String(#actual))                             \
                                                              .arg(double(actual), 0, 'f', 6)                          \
                                                              .arg(double(expected), 0, 'f', 6)))

inline QByteArray returnFileBytes(FamilyTaxData &family)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    writeReturnFile(family, 2, &buf);
    return buf.data();
}
