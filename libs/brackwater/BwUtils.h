#pragma once
// Small common helpers: folders and file names, time texts, number parsing,
// days in the year, identity checks.
#include <QByteArray>
#include <string>
#include <vector>
#include <QDate>
#include <QString>
#include "CString.h"

// Creates the folder with its parents when missing; true when it exists
// afterwards.
bool makeFolderExists(const QString &path);

// A file name (no folder part) made from text: path separators, the
// characters :*?"<>| and control characters become '_', leading dots and
// blanks and trailing blanks and dots are dropped, the result is kept within
// 240 bytes of UTF-8 so an extension still fits.  Never empty, "." or "..": an
// otherwise empty result is "_".
CString makeValidFilename(const QString &name);

// Opens the system's file browser on the folder of path (path itself when it
// is a folder).  False when the folder does not exist or cannot be opened.
bool showInFolder(const QString &path);

// Current local date and time as text; kind 0 (the only kind in use) and any
// other kind give "yyyy-MM-dd HH:mm:ss".
void GetCurTime(CString &text, int kind = 0);
CString getCurTimeStr();

// The number at the start of a text: blanks, an optional sign, an optional
// '$', digits with ',' group separators, a '.' fraction and an exponent.
// Reading stops at the first other character; 0 when there is no number (or
// it is not finite).  The decimal point is always '.', whatever the locale.
double myStringToDouble(const char *text);
double myStringToDouble(const QByteArray &text);
double myStringToDouble(const QString &text);
// True when the whole text (blanks aside) names a number that is not finite:
// "NaN", "inf", "-Infinity", or a figure beyond a double ("1e999").
// myStringToDouble reads such a text as 0; this tells it from a plain 0.
bool isNonFiniteNumberText(const QByteArray &text);

// a / b, or c when b is 0.
double div(double a, double b, double c);

// The decimal digits of text, in order, nothing else.
CString GetPureDigitStr(const QString &text);

// Days of year (365 or 366).
int GetDaysInYear(int year);
// Days of taxYear spent in Canada, counting the entry and the departure day
// themselves: from the entry date (or 1 January when it is not valid or
// earlier) to the departure date (or 31 December when not valid or later).
// A departure before the entry in the same year means the person left and
// came back: the days up to the departure and from the entry both count.
int DaysInCanadaInTaxYear(int taxYear, const QDate &entry, const QDate &departure);

// A plain address: one '@', a local part of the usual characters without
// leading, trailing or doubled dots, a domain of at least two labels.
bool checkEmail(const char *utf8);
bool checkEmail(const QByteArray &utf8);
bool checkEmail(const QString &text);

// Social insurance number: exactly nine digits (no blanks or separators)
// whose check digit is valid.
bool CheckSIN(const char *sin);
bool CheckSIN(const QByteArray &sin);
bool CheckSIN(const QString &sin);

// Absolute path of the shared library lib<name>.so beside the program.
// Empty for an empty name or one that holds a path separator.
CString getOSLibFilename(const QString &name);
void getOSLibFilename(const QString &name, CString &fileName);

// --- helpers of the download services --------------------------------------

// True when text ends with ending; ignoreCase compares ASCII letters without
// regard to case.  A null text or ending gives false; an empty ending true.
bool stringEndwith(const char *text, const char *ending, bool ignoreCase);

// Splits comma-separated values into lines of cells.  A cell enclosed in
// double quotes may hold commas, line breaks and doubled quotes; outside
// quotes a line ends at LF or CR LF.  Cells are kept byte for byte (no
// trimming); an empty last line is not a line.  Answers the number of lines.
int ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows);

// The whole file's bytes into text (replacing it): 0, or 1 with text empty
// when the file cannot be read.  The two size hints are accepted for the
// callers' sake and change nothing.
int loadFileToString(const QString &path, std::string &text, int hint1 = 0, int hint2 = 0);

// The province code of a two-letter abbreviation ("ON" gives the code of the
// Ontario row of Global_Provs_Info), compared without regard to case after
// trimming; 0 for an empty or unknown text.
int getProvince(const char *abbreviation);
