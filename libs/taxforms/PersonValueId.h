#pragma once
// Ids of the person values read and written by id (getIntValue,
// getStringValue, getAmountValue, setNumericValue, setStringValue).  A
// section 216 return answers the name and amount ids from its T1159.
enum PersonValueId {
    VALUE_SIN = 1,                      // text
    VALUE_REFILE = 2,                   // int: the T1 is a re-file
    VALUE_FLAG3 = 3,                    // set: the T1's flag 3
    VALUE_POST_BANKRUPT = 4,            // int
    VALUE_HAS_EMAIL = 10,               // int: the T1 holds an e-mail address
    VALUE_GIVEN_NAME = 11,              // text
    VALUE_FAMILY_NAME = 12,             // text
    VALUE_OTHER_IDENT = 15,             // text
    VALUE_EMAIL = 16,                   // text
    VALUE_FULL_NAME = 17,               // text: given and family name
    VALUE_TELEPHONE = 19,               // text
    VALUE_TOTAL_INCOME = 150,           // amount: line 15000
    VALUE_NET_INCOME = 236,             // amount: line 23600
    VALUE_TAXABLE_INCOME = 260,         // amount: line 26000
    VALUE_SCH5_LINE303 = 303,           // int: Schedule 5 line 303
    VALUE_LINE367 = 367,                // amount: the old line 367, only when positive
    VALUE_BALANCE = 483,                // amount: balance owing less refund
    VALUE_REFUND = 484,                 // amount: line 48400
    VALUE_BALANCE_OWING = 485,          // amount: line 48500
    VALUE_TAX_YEAR = 995,               // int
    VALUE_T183_F10002 = 10002,          // set text
    VALUE_T183_SIGNED = 10003,          // int
    VALUE_T1013_SIGNED = 10004,         // int
    VALUE_RC71_F10005 = 10005,          // set text
    VALUE_T1032_ELECTED_AMOUNT = 10321, // set amount
    VALUE_T1032_ELECTION = 10322        // set flag
};
