#pragma once
// The client of the agency's NETFILE service: its terms and conditions, the
// transmission of a T1 return, and the reading of a transmission's answer
// (shared with the T1135 form filing).  Each call records what it did in the
// filing result file.
#include <cstdio>
#include <string>

class CFilingResult;
class KeywordMap;

// Asks for the current terms (the Re-File terms when refile is set) and
// appends the trace to the result file.  0, -9 (request not assembled), -50
// (post failed), 51 (answer unreadable or without terms) or -99.
int requestNetfileTerms(CFilingResult *out, bool refile);
// 0, or -1 when the answer is unreadable or holds no terms.
int parseNetfileTermsResponse(const std::string &answer, CFilingResult *out);

// Sends the T1 return (UTF-8) with the NETFILE map; starts the result file
// afresh.  0, -10 (request not assembled), -20 (post failed), -99, or 1 when
// the answer is unreadable.
int sendNetfileReturn(KeywordMap &map, const std::string &returnXml, CFilingResult *out);
// mode 101: a T1135 filing's answer; any other: a T1 transmission's.  log may
// be null.  0, or 1 when the answer is unreadable.
int parseNetfileResponse(FILE *log, int mode, const std::string &answer, CFilingResult *out);
