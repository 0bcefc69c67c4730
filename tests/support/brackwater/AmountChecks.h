#pragma once
// Shared by the calculation tests: an amount compared within rounding noise
// (far below a cent).  A family's return-file bytes: ReturnFileBytes.h.
#include <cmath>
#include <cstring>
#include <QByteArray>
#include <QString>
#include <QTest>
#include <QtEndian>

inline bool nearAmount(double a, double b)
{
    return std::fabs(a - b) < 1e-4;
}

#define CHECK_AMOUNT(actual, expected)                                                                                 \
    QVERIFY2(nearAmount((actual), (expected)), qPrintable(QStringLiteral("%1 = %2, expected %3")                       \
                                                              .arg(QLatin1String(#actual))                             \
                                                              .arg(double(actual), 0, 'f', 6)                          \
                                                              .arg(double(expected), 0, 'f', 6)))

// The big-endian bytes of a double, as a stored record holds an amount: a
// test finds a marker amount in a record's bytes and writes another in its
// place (NaN, infinity) that no field would keep.
inline QByteArray doubleBytes(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b(8, '\0');
    qToBigEndian(bits, b.data());
    return b;
}
