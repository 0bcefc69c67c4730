#pragma once
// The T1135 statement: the program writes its software elements and its
// closing tags from templates; the form writes the body in between.
#include <QString>

class FamilyTaxData;
class IndividualTaxData;
class KeywordMap;

// Appends the whole statement to out: 0, -100 when the return holds no
// single T1135, -101 when the statement would not be well-formed XML, else
// the first failing step's code.
int buildT1135Xml(IndividualTaxData &person, QString &out);
// The same for the family's current person; -100 without one.
int buildT1135Xml(FamilyTaxData &family, QString &out);
// The software elements (first part) and the closing tags; the filler's code.
int appendT1135Header(QString &out, KeywordMap &map);
int appendT1135Closing(QString &out, const KeywordMap &map);
