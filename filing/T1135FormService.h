#pragma once
// The agency's form filing service: one T1135 statement, sent in the NETFILE
// envelope, its answer read as a NETFILE answer.
#include <string>

class KeywordMap;
struct FormFilingOutcome;

// t1135Xml: the statement document (UTF-8); map: the NETFILE map of the
// person.  Starts the result file afresh.  0 when the answer was read (then
// outcome is filled, accepted or not), 1 when it was unreadable, -1 when the
// request could not be built, -10 when the post failed, -99 on an exception.
int sendT1135Form(KeywordMap &map, const std::string &t1135Xml, FormFilingOutcome *outcome);
