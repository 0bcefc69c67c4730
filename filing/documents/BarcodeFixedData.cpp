#include "BarcodeFixedData.h"

#include "Edition.h"

T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(const CString &softwareCode)
    : i02(this, 4, QByteArray::number(kTaxYear).constData()), i32(this, 3, softwareCode.toStdStringUTF8().c_str())
{}

CString sfdOwnPercentText(double percent)
{
    if (percent > 99.99 + 1e-9)
        return CString("0000");
    return CString(QString::asprintf("%04ld", cutTowardZero(percent * 100.0)));
}

CString sfdCoOwnerPercentText(double percent)
{
    if (percent > 99.0)
        return CString("000000");
    return CString(QString::asprintf("%06ld", cutTowardZero(percent * 10000.0)));
}
