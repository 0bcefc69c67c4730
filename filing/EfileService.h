#pragma once
// The client of the agency's EFILE service: the transmission of a T1 return
// under the preparer's EFILE number and the reading of its answer.  Each
// transmission starts the filing result file afresh.
#include <cstdio>
#include <string>

class CFilingResult;
class KeywordMap;

// Sends the T1 return (UTF-8) with the EFILE map.  0 when the answer was
// read; 104 (request not built), 106 (post failed), 200 (exception), or the
// parser's 111, 113 or 190.
int sendEfileReturn(KeywordMap &map, const std::string &returnXml, CFilingResult *out);
// mode 101: a form-service answer; any other: an EFILE answer.  log may be
// null.  0, 111 (no response, fault or availability answer), 113 (not XML)
// or 190 (SOAP fault).
int parseEfileResponse(FILE *log, const std::string &answer, int mode, CFilingResult *out);
