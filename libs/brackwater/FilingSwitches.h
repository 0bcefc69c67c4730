#pragma once
// Program-wide switches of the filing season: whether this build may
// transmit T1 returns, and Re-File returns.  Both start false; only the
// return view turns them on, in testing mode.  Kept here, below every
// interface folder, so the filing code reads them without reaching into the
// workspace.
extern bool t1FilingCertified;
extern bool refileCertified;
