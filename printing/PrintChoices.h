#pragma once
// The print options the user chose last in the print option dialog; read by
// the print command right after the dialog closes.  One record for the run.

// Option bits handed to the report engine.
enum PrintOptionFlag : int {
    PRINT_CLIENT_LETTER = 0x24, // 0x04 and 0x20 together
    PRINT_INVOICE = 0x08,
    PRINT_FULL_SIN = 0x10,
};

struct PrintChoices
{
    int condensed = 0;       // the condensed barcode print
    int currentFormOnly = 0; // only the entry selected in the navigation tree
    int clientLetter = 0;
    int fullSin = 0; // the S.I.N. unmasked
    int invoice = 0;

    // The engine's option bits for these choices.
    int optionFlags() const
    {
        int flags = 0;
        if (clientLetter == 1)
            flags |= PRINT_CLIENT_LETTER;
        if (invoice != 0)
            flags |= PRINT_INVOICE;
        if (fullSin != 0)
            flags |= PRINT_FULL_SIN;
        return flags;
    }

    static PrintChoices &instance()
    {
        static PrintChoices s;
        return s;
    }
};
