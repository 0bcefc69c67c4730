#pragma once
// The statements that store downloaded tax data and notices of assessment in
// tb_taxpayers, tb_taxdata and tb_taxnoa.  Each takes the connection to use
// (a worker's own, or the GUI thread's) and builds its queries on it; texts
// are UTF-8 and bound as values, never pasted into the statement.
#include <QSqlDatabase>

#include "CString.h"

// The id of the taxpayer row with that S.I.N. and its name (empty when
// NULL); 0 when there is none (name left unchanged).
int findTaxpayerBySin(QSqlDatabase db, const char *sin, CString &name);
// Inserts a taxpayer row with an empty name; its new id, or 0.
int insertTaxpayer(QSqlDatabase db, const char *sin);
// Deletes the taxpayer's tax-data rows (any year) and inserts the new one;
// the number of the two statements that ran (2 when both did).
int replaceTaxDataRecord(QSqlDatabase db, int uid, const char *createTime, const char *xml, const char *html,
                         int taxYear);
// Deletes the taxpayer's notice of that year and inserts the new one; 1 when
// both ran, else 0 (a failed delete skips the insert so that no year ever
// holds two notices).
int replaceNoticeRecord(QSqlDatabase db, int uid, const char *createTime, const char *xml, const char *htmlFile,
                        int taxYear);

// The taxpayer of the S.I.N. (looked up, or inserted when missing), inside
// the caller's transaction; 0 when neither works.
int findOrInsertTaxpayer(QSqlDatabase db, const char *sin, bool *inserted = nullptr);

// Formatted line to the download step log; nothing when log is null.
void tddLog(FILE *log, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
