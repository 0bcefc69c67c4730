#pragma once
// The edition of the program this build is: the tax year its returns are
// for and the titles it shows.  The application object sets the edition code
// once at start; message titles and the return-file routines read it.
// Bit value 2 marks the NETFILE edition.
#include <QString>

// The tax year of every return this build prepares.  Ages, dates of the
// year, file stamps and titles take it from here.
constexpr int kTaxYear = 2024;

extern unsigned char g_editionCode;

constexpr unsigned char kEditionNetfile = 2;

// Product title of an edition: "Wrenfold 2024 for NetFile" when the edition's
// NETFILE bit is set, else "Wrenfold 2024 for EFile".
QString editionTitle(unsigned char edition);

// What this build adds after the product title wherever it names itself.
constexpr char kProgramTitleSuffix[] = " (Special)";

// The program's own name on its window, its About page and its one-instance
// lock: "Wrenfold 2024 for NetFile (Special)".
QString programTitle();
