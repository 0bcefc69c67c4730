#pragma once
// How a return of the previous tax year is carried into this year: five
// one-byte flags (0 off, 1 on) filled by the import-options dialog.  The
// family's carry-forward reads the last, each person's carry-forward the
// others.

struct PriorYearImportOptions
{
    unsigned char KeepNotes = 1;    // keep the tax notes
    unsigned char bIncludeSFD = 0;  // keep the amounts of the self-business forms
    unsigned char KeepForms = 0;    // keep every form and slip, not only those that carry forward
    unsigned char iCopyData = 0;    // 1: keep the amounts of every kept form and slip
    unsigned char bMakeCoupled = 0; // turn a single return into a coupled one
};

static_assert(sizeof(PriorYearImportOptions) == 5, "five one-byte options");
