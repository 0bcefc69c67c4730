#include "CString.h"

CString &CString::TrimLeft()
{
    int i = 0;
    while (i < length() && at(i).isSpace())
        ++i;
    remove(0, i);
    return *this;
}

CString &CString::TrimRight()
{
    int n = length();
    while (n > 0 && at(n - 1).isSpace())
        --n;
    truncate(n);
    return *this;
}
