#pragma once
// The edition of the program this build is.  The application object sets it
// once at start; message titles and the return-file routines read it.
// Bit value 2 marks the NETFILE edition.

extern unsigned char g_editionCode;

constexpr unsigned char kEditionNetfile = 2;
