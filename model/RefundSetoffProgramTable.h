#pragma once
// The agency's refund set-off programs (resource :/tdd/tdd/cde-elements-22b.csv):
// program code to the program's contact telephone text.  Read once per
// process, at the first look-up, and never changed afterwards.
#include <string>

// Binds the Auto-Fill resources (:/tdd/tdd/...) of this static library; safe
// to call any number of times.
void initTddResources();

// Reads the resource into the table.  Called by the first look-up only.
void loadRefundSetoffPrograms();

// The contact text (UTF-8) of the program whose code equals programCode
// exactly; empty when the code is not in the table.  The first call loads the
// table, under a once-only guard, so parses on two threads are safe.
std::string findRefundSetoffProgram(const std::string &programCode);

// How many times the table was loaded in this process (0 or 1).
int refundSetoffLoadCount();
