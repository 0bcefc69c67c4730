#pragma once
// The password of a return file is never kept in clear in the file: what is
// stored (slot 1 of each person block and the summary forms' password field)
// is a salted verifier,
//
//     "wfh1:" + salt + key
//
// salt: 16 random bytes, key: PBKDF2-HMAC-SHA256 over the password folded as
// a case-blind comparison folds it (QString::toCaseFolded, UTF-8 encoded),
// 600 000 iterations, 32 bytes; salt and key are written as lower-case hex.
// A password is compared without regard to case, so the verifier is made of
// the folded text.  Older files hold the password in clear; such a value is
// still checked case-blind and becomes a verifier at the next save.
#include <QHash>
#include <QString>

class IndividualTaxData;

namespace FilePassword {

constexpr int kIterations = 600000;

// True for a well-formed verifier (prefix, 32 + 64 lower-case hex digits).
bool isVerifier(const QString &stored);

// A new verifier with a fresh salt; empty for an empty password.
QString makeVerifier(const QString &clear);

// Whether a typed text opens a file whose stored password is `stored`
// (a verifier, or a clear password of an older file).
bool matches(const QString &typed, const QString &stored);

// The stored form of a value: empty and verifiers stay, a clear password
// becomes a verifier.  The cache makes one clear text give one verifier
// (both persons of a coupled return, the summary copies).  Empty for a
// clear password when no verifier could be made (no random bytes): the
// caller must then not write.
QString sealed(const QString &value, QHash<QString, QString> &cache);

// The person's write path: seals the person's file password and the
// password field of every summary form (the T1-KS, its re-file copy and the
// prior year's copy).  False when a clear value could not be sealed.
bool sealPerson(IndividualTaxData &person, QHash<QString, QString> &cache);

} // namespace FilePassword
