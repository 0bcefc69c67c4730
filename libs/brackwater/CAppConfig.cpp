#include "CAppConfig.h"
#include <QFile>

CAppConfig::CAppConfig() = default;
CAppConfig::~CAppConfig() = default;

void CAppConfig::registerString(const char *key, CString *member)
{
    m_stringMap.insert(QString::fromLatin1(key).toLower(), member);
}

void CAppConfig::registerFlag(const char *key, bool *member)
{
    m_flagMap.insert(QString::fromLatin1(key).toLower(), member);
}

bool CAppConfig::parseFlag(const QString &text, bool *ok)
{
    const QString t = text.trimmed().toLower();
    *ok = true;
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off"))
        return false;
    *ok = false;
    return false;
}

void CAppConfig::applyLine(const QString &raw)
{
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
        return;
    if (line.startsWith(QLatin1Char('['))) // section lines carry no meaning here
        return;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return;
    const QString key = line.left(eq).trimmed().toLower();
    const QString value = line.mid(eq + 1).trimmed();

    auto s = m_stringMap.constFind(key);
    if (s != m_stringMap.constEnd()) {
        **s = value;
        return;
    }
    auto f = m_flagMap.constFind(key);
    if (f != m_flagMap.constEnd()) {
        bool ok = false;
        const bool v = parseFlag(value, &ok);
        if (ok)
            **f = v;
    }
    // Unknown keys are ignored.
}

void CAppConfig::readConfigFile(const QByteArray &pathUtf8)
{
    QFile file(QString::fromUtf8(pathUtf8));
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray data = file.readAll();
        file.close();
        if (data.startsWith("\xEF\xBB\xBF"))
            data.remove(0, 3);
        const QString text = QString::fromUtf8(data);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (QString line : lines) {
            line.remove(QLatin1Char('\r'));
            applyLine(line);
        }
    }
    afterReadConfigFile();
}

void CAppConfig::afterReadConfigFile() {}

void CAppConfig::setStringValIfNotSet(CString &member, const QString &value)
{
    if (member.isEmpty())
        member = value;
}
