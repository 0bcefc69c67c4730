#include "CString.h"

#include <QCoreApplication>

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

bool CString::LoadString(const char *text)
{
    QString::operator=(QCoreApplication::translate("CString", text));
    return true;
}

std::string CString::toStdStringUTF8(int maxChars) const
{
    const QString s = maxChars > 0 ? QString::left(maxChars) : QString(*this);
    return s.toStdString();
}

std::string CString::toStdStringLatin1(int maxChars) const
{
    const QString s = maxChars > 0 ? QString::left(maxChars) : QString(*this);
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), size_t(b.size()));
}
