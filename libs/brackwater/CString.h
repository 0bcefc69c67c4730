#pragma once
// The form libraries' string: a QString with the extra conversions the form
// and document code is written against.  It has no data of its own, so it can
// be passed wherever a QString is expected and back.
#include <string>
#include <QString>
#include <QByteArray>
#include <QLatin1String>

class CString : public QString
{
public:
    CString() = default;
    CString(const QString &s) : QString(s) {}
    CString(const char *utf8) : QString(QString::fromUtf8(utf8)) {}
    CString(const QByteArray &utf8) : QString(QString::fromUtf8(utf8)) {}
    CString(const std::string &utf8) : QString(QString::fromStdString(utf8)) {}
    CString(QLatin1String s) : QString(s) {}
    CString(QChar c) : QString(c) {}

    CString &operator=(const QString &s)
    {
        QString::operator=(s);
        return *this;
    }
    CString &operator=(const char *utf8)
    {
        QString::operator=(QString::fromUtf8(utf8));
        return *this;
    }
    CString &operator=(const QByteArray &utf8)
    {
        QString::operator=(QString::fromUtf8(utf8));
        return *this;
    }
    CString &operator=(const std::string &utf8)
    {
        QString::operator=(QString::fromStdString(utf8));
        return *this;
    }

    // 0 when equal, <0 / >0 like strcmp.
    int Compare(const QString &other) const { return QString::compare(*this, other, Qt::CaseSensitive); }
    int CompareNoCase(const QString &other) const { return QString::compare(*this, other, Qt::CaseInsensitive); }

    bool IsEmpty() const { return isEmpty(); }
    void Empty() { clear(); }
    int GetLength() const { return length(); }
    CString Left(int n) const { return CString(QString::left(n)); }
    CString Right(int n) const { return CString(QString::right(n)); }
    CString Mid(int pos, int n = -1) const { return CString(QString::mid(pos, n)); }
    int Find(const QString &s, int from = 0) const { return indexOf(s, from); }
    int ReverseFind(QChar c) const { return lastIndexOf(c); }
    CString &TrimLeft();
    CString &TrimRight();
    CString &Trim()
    {
        TrimLeft();
        return TrimRight();
    }
    CString &MakeLower()
    {
        QString::operator=(toLower());
        return *this;
    }
    CString &MakeUpper()
    {
        QString::operator=(toUpper());
        return *this;
    }

    // Fixed user texts pass through here so that they can be translated;
    // the text itself is the key.  Always true.
    bool LoadString(const char *text);

    // 8-bit views for the C-style interfaces.  maxChars > 0 keeps at most
    // that many leading characters; 0 keeps all.  Latin-1 turns characters
    // outside it into '?'.
    QByteArray utf8() const { return toUtf8(); }
    std::string toStdStringUTF8(int maxChars = 0) const;
    std::string toStdStringLatin1(int maxChars = 0) const;
};
