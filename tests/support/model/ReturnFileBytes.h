#pragma once
// A family as the return file writes it, for tests that compare the bytes of
// two families.
#include <QBuffer>
#include <QByteArray>

#include "FamilyTaxData.h"
#include "ReturnFile.h"

inline QByteArray returnFileBytes(FamilyTaxData &family)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    writeReturnFile(family, 2, &buf);
    return buf.data();
}
