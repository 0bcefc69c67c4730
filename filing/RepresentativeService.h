#pragma once
// The agency's representative services: the T1013 authorisation and the
// pre-authorised debit agreement, each sent under the preparer's EFILE number
// and read into a CTrisFilingResult.
#include <cstdio>

#include <QString>

class KeywordMap;
class TiXmlElement;
struct CTrisFilingResult;

// t1013 true: the T1013 service, else the pre-authorised debit service.
// Writes the result file afresh.  0 when the answer was read, -1 when the
// request could not be built, -10 when the post failed, -99 on an exception,
// -100 when the answer holds no readable XML.
int sendRepresentativeRequest(bool t1013, KeywordMap &map, const QString &formText, CTrisFilingResult *out);

// root: the root element of the answer.  Both give 0; neither touches log.
int parseTrisResponse(FILE *log, int mode, TiXmlElement *root, CTrisFilingResult *out);
int parsePadResponse(FILE *log, int mode, TiXmlElement *root, CTrisFilingResult *out);
