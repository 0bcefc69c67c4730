#pragma once
// The terms step before a NETFILE transmission or a T1135 form filing.
class QWidget;

// The agency's Re-File terms page (linked in Re-File mode).
extern const char *const kRefileTermsPage;

// Asks the NETFILE service for its terms and shows them.  0 with agreement 1
// when the user agreed; 10 with agreement 2 when the dialog closed any other
// way; else the terms request's code (agreement untouched) after the user
// was told "Msg: ...; Code: ...".
int confirmNetfileTerms(int *agreement, bool refile, QWidget *parent);
