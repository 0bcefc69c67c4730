#include "BwUtils.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <QFile>
#include "FormTables.h"
#include <QCoreApplication>
#include "BwClock.h"
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

bool makeFolderExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFileInfo fi(path);
    if (fi.isDir())
        return true;
    QDir().mkpath(path);
    fi.refresh();
    return fi.isDir();
}

CString makeValidFilename(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || forbidden.contains(c) || c.category() == QChar::Other_Control)
            out += QLatin1Char('_');
        else
            out += c;
    }
    int lead = 0;
    while (lead < out.size() && (out[lead] == QLatin1Char('.') || out[lead].isSpace()))
        ++lead;
    out.remove(0, lead);

    // Stay well under the usual 255-byte limit, not cutting a character.
    QByteArray utf8 = out.toUtf8();
    if (utf8.size() > 240) {
        int n = 240;
        while (n > 0 && (uchar(utf8[n]) & 0xC0) == 0x80)
            --n;
        out = QString::fromUtf8(utf8.left(n));
    }
    // Trailing blanks and dots are dropped or mangled by some file systems.
    while (!out.isEmpty() && (out.endsWith(QLatin1Char('.')) || out.back().isSpace()))
        out.chop(1);
    if (out.isEmpty())
        out = QStringLiteral("_");
    return CString(out);
}

bool showInFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFileInfo fi(path);
    const QString folder = fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
    if (!QFileInfo(folder).isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void GetCurTime(CString &text, int kind)
{
    Q_UNUSED(kind)
    text = BwClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

CString getCurTimeStr()
{
    CString t;
    GetCurTime(t, 0);
    return t;
}

double myStringToDouble(const char *text)
{
    if (!text)
        return 0.0;
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    QByteArray num;
    if (*p == '+' || *p == '-')
        num += *p++;
    if (*p == '$')
        ++p;
    bool digits = false;
    for (; (*p >= '0' && *p <= '9') || (*p == ',' && digits); ++p) {
        if (*p != ',') {
            num += *p;
            digits = true;
        }
    }
    if (*p == '.') {
        num += *p++;
        for (; *p >= '0' && *p <= '9'; ++p) {
            num += *p;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char *q = p + 1;
        QByteArray exp("e");
        if (*q == '+' || *q == '-')
            exp += *q++;
        if (*q >= '0' && *q <= '9') {
            for (; *q >= '0' && *q <= '9'; ++q)
                exp += *q;
            num += exp;
        }
    }
    bool ok = false;
    const double v = num.toDouble(&ok); // C locale
    return ok && std::isfinite(v) ? v : 0.0;
}

double myStringToDouble(const QByteArray &text)
{
    return myStringToDouble(text.constData());
}

double myStringToDouble(const QString &text)
{
    return myStringToDouble(text.toUtf8());
}

bool isNonFiniteNumberText(const QByteArray &text)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok); // C locale; takes "nan" and "inf"
    if (ok)
        return !std::isfinite(v);
    // Qt refuses a figure too large for a double; strtod gives it as infinite.
    QByteArray plain = t;
    plain.replace(',', QByteArray());
    plain.replace('$', QByteArray());
    char *end = nullptr;
    const double big = std::strtod(plain.constData(), &end);
    return end && *end == '\0' && end != plain.constData() && !std::isfinite(big);
}

double div(double a, double b, double c)
{
    return b == 0.0 ? c : a / b;
}

CString GetPureDigitStr(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return CString(out);
}

int GetDaysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

int DaysInCanadaInTaxYear(int taxYear, const QDate &entry, const QDate &departure)
{
    const QDate first(taxYear, 1, 1), last(taxYear, 12, 31);
    const bool hasEntry = entry.isValid() && entry > first;
    const bool hasDeparture = departure.isValid() && departure < last;
    if (hasEntry && entry > last)
        return 0;
    if (hasDeparture && departure < first)
        return 0;
    const QDate from = hasEntry ? entry : first;
    const QDate to = hasDeparture ? departure : last;
    if (from <= to)
        return int(from.daysTo(to)) + 1;
    // Left before coming (back) in the same year.
    return int(first.daysTo(to)) + 1 + int(from.daysTo(last)) + 1;
}

bool checkEmail(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("\\A[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
                       "@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+\\z"));
    return text.size() <= 254 && re.match(text).hasMatch();
}

bool checkEmail(const QByteArray &utf8)
{
    return checkEmail(QString::fromUtf8(utf8));
}

bool checkEmail(const char *utf8)
{
    return utf8 && checkEmail(QString::fromUtf8(utf8));
}

bool CheckSIN(const char *sin)
{
    if (!sin)
        return false;
    int sum = 0, i = 0;
    for (; sin[i]; ++i) {
        if (i >= 9 || sin[i] < '0' || sin[i] > '9')
            return false;
        int d = sin[i] - '0';
        if (i % 2 == 1) { // every second digit doubled, digits of the product added
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return i == 9 && sum % 10 == 0;
}

bool CheckSIN(const QByteArray &sin)
{
    return sin.size() == 9 && CheckSIN(sin.constData());
}

bool CheckSIN(const QString &sin)
{
    return CheckSIN(sin.toUtf8());
}

CString getOSLibFilename(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return CString();
    const QString dir = QCoreApplication::applicationDirPath();
    return CString(QDir(dir).absoluteFilePath(QStringLiteral("lib%1.so").arg(name)));
}

void getOSLibFilename(const QString &name, CString &fileName)
{
    fileName = getOSLibFilename(name);
}

// --- helpers of the download services --------------------------------------

bool stringEndwith(const char *text, const char *ending, bool ignoreCase)
{
    if (!text || !ending)
        return false;
    const size_t n = std::strlen(text);
    const size_t m = std::strlen(ending);
    if (m > n)
        return false;
    const char *tail = text + (n - m);
    if (!ignoreCase)
        return std::memcmp(tail, ending, m) == 0;
    for (size_t i = 0; i < m; ++i) {
        const char a = tail[i], b = ending[i];
        const char la = (a >= 'A' && a <= 'Z') ? char(a - 'A' + 'a') : a;
        const char lb = (b >= 'A' && b <= 'Z') ? char(b - 'A' + 'a') : b;
        if (la != lb)
            return false;
    }
    return true;
}

int ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows)
{
    rows.clear();
    std::vector<std::string> line;
    std::string cell;
    bool quoted = false;
    bool lineStarted = false;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            lineStarted = true;
        } else if (c == ',') {
            line.push_back(std::move(cell));
            cell.clear();
            lineStarted = true;
        } else if (c == '\n' || (c == '\r' && i + 1 < n && text[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            line.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(line));
            line.clear();
            lineStarted = false;
        } else {
            cell += c;
            lineStarted = true;
        }
    }
    if (lineStarted) {
        line.push_back(std::move(cell));
        rows.push_back(std::move(line));
    }
    return int(rows.size());
}

int loadFileToString(const QString &path, std::string &text, int hint1, int hint2)
{
    Q_UNUSED(hint1)
    Q_UNUSED(hint2)
    text.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    text = f.readAll().toStdString();
    return 0;
}

int getProvince(const char *abbreviation)
{
    if (!abbreviation)
        return 0;
    const QString abbr = QString::fromUtf8(abbreviation).trimmed();
    if (abbr.isEmpty())
        return 0;
    for (int code = PROV_NONE + 1; code <= PROV_CODE_LAST; ++code)
        if (abbr.compare(QLatin1String(Global_Provs_Info[code].abbr), Qt::CaseInsensitive) == 0)
            return Global_Provs_Info[code].code;
    return 0;
}
