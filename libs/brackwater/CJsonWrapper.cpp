#include "CJsonWrapper.h"
#include <QJsonDocument>
#include <QJsonValue>

int CJsonWrapper::parse(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isNull()) {
        m_lastError = ErrorMissing;
        return m_lastError;
    }
    if (doc.isObject())
        m_object = doc.object();
    m_lastError = 0;
    return 0;
}

int CJsonWrapper::getString(const QString &key, QString &out)
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd()) {
        m_lastError = ErrorMissing;
        return m_lastError;
    }
    out = it.value().toString();
    m_lastError = 0;
    return 0;
}

int CJsonWrapper::getInt(const QString &key, int &out)
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd()) {
        m_lastError = ErrorMissing;
        return m_lastError;
    }
    out = it.value().toInt(0);
    m_lastError = 0;
    return 0;
}

bool CJsonWrapper::getBool(const QString &key)
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd()) {
        m_lastError = ErrorMissing;
        return false;
    }
    return it.value().toBool(false);
}

QJsonArray CJsonWrapper::getArray(const QString &key) const
{
    return m_object.value(key).toArray();
}

QJsonObject CJsonWrapper::getObject(const QString &key) const
{
    return m_object.value(key).toObject();
}

int CJsonWrapper::setString(const char *key, const QString &value)
{
    if (!key)
        return ErrorMissing;
    m_object.insert(QString::fromLatin1(key), value);
    return 0;
}

int CJsonWrapper::toString(QString &out) const
{
    out = QString::fromUtf8(QJsonDocument(m_object).toJson(QJsonDocument::Compact));
    return 0;
}
