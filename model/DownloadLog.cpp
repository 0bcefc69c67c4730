#include "DownloadLog.h"

#include <cstdarg>

void tddLog(FILE *log, const char *format, ...)
{
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
}

void tddFlush(FILE *log)
{
    if (log)
        std::fflush(log);
}
