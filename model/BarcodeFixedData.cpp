#include "BarcodeFixedData.h"

T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(const CString &softwareCode)
    : i32(this, 3, softwareCode.toStdStringUTF8().c_str())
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

CString t5013ActivityStatementCode(int kind)
{
    // The partnership form's kinds against the statement codes: rental is
    // the T776's, business and commission the T2125's business code,
    // professional its professional code, farming the T2042's, fishing the
    // T2121's.
    static const struct
    {
        int kind;
        const char *code;
    } kTable[] = {{0, "01"}, {1, "02"}, {2, "03"}, {3, "05"}, {4, "02"}, {5, "04"}};
    for (const auto &row : kTable)
        if (row.kind == kind)
            return CString(row.code);
    return CString();
}
