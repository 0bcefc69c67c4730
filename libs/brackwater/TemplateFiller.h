#pragma once
// Filling text templates (the .xmt resources) from a KeywordMap.
//
//   $$(name)    the entry "name"; a missing entry fills as empty text.
//   $$(name0)   the entry "name" (the final 0 dropped); when that entry is
//               missing or empty the whole line, its line end included, is
//               left out.  Block markers use the same rule: an entry holding
//               one blank keeps both marker lines.
//
// Plain entries are escaped for XML as they go in; prebuilt entries go in
// unchanged.  Line ends (LF or CR LF) are kept as the template has them.  The
// flags (1 for a first part, 64 for an end part) are accepted for the
// callers' sake and change nothing.  Every function writes its result into
// out (replacing what it held) and returns 0, or non-zero when the template
// could not be read; out is then empty.
#include <string>

#include <QString>

#include "CString.h"

class KeywordMap;

int processTemplatePartInString(std::string &out, const CString &templatePath, const KeywordMap &map, int flags);
int processTemplatePartInString(CString &out, const CString &templatePath, const KeywordMap &map, int flags);
int processTemplatePart(std::string &out, const char *templatePath, const KeywordMap &map, int flags);
// The same over a template text the caller already holds (templates kept in
// a map, for instance).
int processTemplateText(std::string &out, const QString &templateText, const KeywordMap &map, int flags);
// The filled text itself; the worker of the functions above.
QString fillTemplateText(const QString &templateText, const KeywordMap &map);

// Reads a file or resource as UTF-8 into text: 0, or 1 when it cannot be
// read (text is then empty).  The flag changes nothing.
int loadFileToQString(const QString &path, QString &text, int flags = 64);
