#pragma once
// XML helpers over TinyXML: stepping through an answer without checking each
// step, reading a child's text, and the texts written into requests.
#include <QDate>
#include <QString>
#include <tinyxml.h>

#include "CString.h"

// A TinyXML handle whose child look-up can also find an element written with
// a namespace prefix the caller only knows the start of ("ns" finds
// "ns2:ReturnCode" when asked for "ReturnCode").  A missing step gives an
// empty handle, and every later step stays empty.
class MyTiXmlHandle : public TiXmlHandle
{
public:
    MyTiXmlHandle(TiXmlNode *start) : TiXmlHandle(start) {}
    MyTiXmlHandle(const TiXmlHandle &other) : TiXmlHandle(other) {}

    MyTiXmlHandle FirstChildElement(const char *name, const char *prefixHint = nullptr) const;
    MyTiXmlHandle FirstChildElement() const { return MyTiXmlHandle(TiXmlHandle::FirstChildElement()); }
};

// The text of the child element name of element: null when the element or
// the child is missing, empty text for a child without text.
const char *getElementSubEleStringText(const TiXmlElement *element, const char *name);
// The child's text as an integer; def when the child is missing or its text
// is not a number.
int getElementSubEleStringAsInt(const TiXmlElement *element, const char *name, int def = 0);
// An element's own text decoded as UTF-8; empty for none.
QString elementText(const TiXmlElement *element);

// Date texts: style 1 "yyyyMMdd" (eight characters), style 2 the XML date
// "yyyy-MM-dd".  Empty for a date that is not valid or another style.
CString GetDateStr(const QDate &date, int style);

// The text escaped for XML content and attribute values: & < > " '.
CString convertToXMLString(const QString &text);

// --- readers of the downloaded tax data ------------------------------------
// Like getElementSubEleStringText, a missing element or child gives null;
// callers that want a text read null as empty (elementSubText below).

// The child's text as a flag: def when the element or the child is missing;
// otherwise true for "true", "Y", "yes" or a number other than 0 (blanks
// around it ignored, case ignored), false for anything else.
bool getElementSubEleStringAsBool(const TiXmlElement *element, const char *name, bool def);
// The attribute of the named child: null when the element, the child or the
// attribute is missing.
const char *getElementSubEleStringAttribute(const TiXmlElement *element, const char *childName,
                                            const char *attributeName);
// The child's text, empty (never null) when missing.
inline const char *elementSubText(const TiXmlElement *element, const char *name)
{
    const char *t = getElementSubEleStringText(element, name);
    return t ? t : "";
}

// The current time (BwClock) as an XML Schema date-time.  utc true:
// "yyyy-MM-ddTHH:mm:ssZ" in UTC (the WS-Security Created value); false: local
// time "yyyy-MM-ddTHH:mm:ss".
CString getXMLDateTimeString(bool utc);
