#pragma once
// Secrets kept in the settings store (passwords) are sealed with AES-256-GCM
// under a per-user key file, so a copied database alone does not reveal them.
// Stored form: "wfp1:" + base64(nonce || ciphertext || tag); the row name is
// bound in as associated data, so a sealed value moved to another row fails.
#include <QByteArray>
#include <QString>

class ProtectedValue
{
public:
    // Result of unprotect().
    enum Result {
        Ok = 0,
        NotProtected = 1, // plain text written by an earlier version
        NoKey = -1,       // key file missing, unreadable or open to others
        Damaged = -2      // wrong key, altered text or a different row name
    };

    static QString prefix() { return QStringLiteral("wfp1:"); }
    static bool isProtected(const QString &stored);

    // Seals `plain` for the row `rowName`. False (and `stored` untouched) when
    // no usable key exists or cannot be created.
    static bool protect(const QString &plain, const QString &rowName, QString &stored);

    // Opens a sealed value; `plain` is set only on Ok.
    static Result unprotect(const QString &stored, const QString &rowName, QString &plain);

    // ~/.config/wrenfold (the user's config location).
    static QString keyFolder();
    static QString keyFilePath();

private:
    static bool loadKey(QByteArray &key, bool createIfMissing);
};
