#pragma once
// Base of the program's configuration: a subclass registers its members under
// key names, and readConfigFile fills them from a plain "key = value" file.
// The reader is our own on purpose: QSettings would treat backslashes as
// escapes, ';' as a comment and ',' as a list separator, which breaks paths
// such as a Java class path.
#include <QMap>
#include <QString>
#include "CString.h"

class CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    // Reads the UTF-8 file at path (given as UTF-8 bytes) and sets every
    // registered member the file names; a missing file changes nothing.
    // afterReadConfigFile runs after every read, also when the file was missing.
    void readConfigFile(const QByteArray &pathUtf8);
    void readConfigFile(const QString &path) { readConfigFile(path.toUtf8()); }
    virtual void afterReadConfigFile();

    // Sets member to value when it is still empty.
    static void setStringValIfNotSet(CString &member, const QString &value);

    // The library's edition number (this build is edition 2).
    int editionNumber() const { return m_editionNumber; }
    void setEditionNumber(int n) { m_editionNumber = n; }

    // Parses a flag the way the file is read: 1/0, true/false, yes/no, on/off
    // without regard to case; false in ok for anything else.
    static bool parseFlag(const QString &text, bool *ok);

protected:
    void registerString(const char *key, CString *member);
    void registerFlag(const char *key, bool *member);

    // Key names are matched without regard to case; the maps are keyed by the
    // lower-case name.
    QMap<QString, CString *> m_stringMap;
    QMap<QString, bool *> m_flagMap;

private:
    void applyLine(const QString &line);

    int m_editionNumber = 2;
};
