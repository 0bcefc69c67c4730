#pragma once
// Generic checks of a form class's record, copy and compare, written over the
// field list so that they apply to every form, slip, note and wizard-data
// class.  Each check answers a list of failure texts; empty means it passed:
//
//   const QStringList f = FormRecordChecks::checkRoundTrip([] { return new TaxData_Sch5; });
//   QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
#include "CTaxData_Form.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace FormRecordChecks {

using Factory = std::function<CTaxData_Form *()>;
using Filler = std::function<void(CTaxData_Form &)>;

// Version and tag the checks write with.  The version is the return file's
// current one (ReturnFile::kCurrentVersion), which the forms' layer cannot
// see; the model's part of the support asserts that the two agree.
constexpr int kVersion = 66098;
extern const char *const kTag;

// Gives the field a value other than the one it holds (seed varies it).
void perturbField(CField &f, int seed);
// Every field to a value other than its default (the same values for the same seed).
void fillNonDefault(CTaxData_Form &obj, int seed = 1);

// The object's record as written by serialize.
QByteArray recordBytes(CTaxData_Form &obj);
// Reads one record from bytes; consumed receives the bytes read.
int readFrom(CTaxData_Form &obj, const QByteArray &bytes, qint64 *consumed = nullptr);
// Keys and kinds of a record's keyed values (empty when the record is damaged).
QList<QPair<QString, int>> recordKeys(const QByteArray &record);

// Write, read into a fresh object and into a dirty one; exact consumption;
// differs-from false both ways; every non-transient field and the flag word
// alone make it differ, transient fields do not; transient values never reach
// the bytes; copy keeps the target's kind and type code; skipRecord; writing
// what was read gives the same bytes.
QStringList checkRoundTrip(const Factory &make);
// Every prefix of a record, damaged bytes and an absurd length: no crash, no
// hang, an error result, and never more than the record consumed.
QStringList checkDamagedInput(const Factory &make);
// Reads a golden record: every key in it must still be a field of the class
// with the same kind, and each of those fields must hold the value that fill
// gives.  With WF_WRITE_GOLDEN=1 in the environment the file is (re)written
// from fill first.
QStringList checkGolden(const Factory &make, const Filler &fill, const QString &path);
// fillNonDefault(seed 1) and the Auto-Fill mark: the default golden content.
void goldenFill(CTaxData_Form &obj);

} // namespace FormRecordChecks
