#pragma once
// The download step log: the lines a download and its saves append to the
// log file the user can send for help.
#include <cstdio>

// Formatted line to the download step log; nothing when log is null.
void tddLog(FILE *log, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
// Writes out what the log holds so far; nothing when log is null.
void tddFlush(FILE *log);
