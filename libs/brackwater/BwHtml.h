#pragma once
// Small HTML table builders for the program's summary pages, and the amount
// text those pages use.  Cell texts are escaped here, so callers pass plain
// text.
#include <string>
#include "CString.h"

// Appends the opening of a bordered table.
void toHtmlTableStart(CString &html);
// Appends one row of three cells; first is UTF-8, second and third may be
// null (an empty cell).
void toHtmlOneTableRow(CString &html, const std::string &first, const char *second, const char *third);
// Appends the closing of the table.
void toHtmlTableEnd(CString &html);

// Replaces out with the text of value.  A negative digits argument asks for
// that many decimals always shown (-2: "1234.50", "-0.25", "0.00"); zero or a
// positive one asks for at most that many, trailing zeros dropped.  No group
// separators, the point always '.'.
void myDoubleToString(double value, int digits, CString &out);

// --- lines of the downloaded-data pages ------------------------------------
// Appends "label: value<br>\n", both escaped; an empty value shows the
// default text instead (the callers pass "" or "0.0").  value, label and
// defaultText are UTF-8 and may be null (empty).
void toHtmlOneLineItem(CString &html, const char *value, const char *label, const char *defaultText);
void toHtmlOneLineItem(CString &html, const std::string &value, const char *label, const char *defaultText);
// Appends a line break.
void toHtmlNewLine(CString &html);
// The UTF-8 text escaped for HTML (& < > ").
QString htmlEscaped(const char *utf8);
// Append the same text as html += htmlEscaped(...) without the temporary
// strings (long pages are built from thousands of such pieces); null appends
// nothing.
void appendHtmlEscaped(CString &html, const char *utf8);
void appendHtmlEscaped(CString &html, const QString &text);
