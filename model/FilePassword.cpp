#include "FilePassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QRegularExpression>

#include "CString.h"
#include "IndividualTaxData.h"
#include "TaxData_T1KSNew.h"

namespace FilePassword {
namespace {
const QLatin1String kPrefix("wfh1:");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

QByteArray deriveKey(const QString &password, const QByteArray &salt)
{
    const QByteArray folded = password.toCaseFolded().toUtf8();
    QByteArray key(kKeyBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(
        folded.constData(), folded.size(), reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
        kIterations, EVP_sha256(), key.size(), reinterpret_cast<unsigned char *>(key.data()));
    return ok == 1 ? key : QByteArray();
}
} // namespace

bool isVerifier(const QString &stored)
{
    static const QRegularExpression form(
        QStringLiteral("^wfh1:[0-9a-f]{%1}[0-9a-f]{%2}$").arg(kSaltBytes * 2).arg(kKeyBytes * 2));
    return form.match(stored).hasMatch();
}

QString makeVerifier(const QString &clear)
{
    if (clear.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), salt.size()) != 1)
        return QString();
    const QByteArray key = deriveKey(clear, salt);
    if (key.isEmpty())
        return QString();
    return kPrefix + QString::fromLatin1(salt.toHex()) + QString::fromLatin1(key.toHex());
}

bool matches(const QString &typed, const QString &stored)
{
    if (!isVerifier(stored))
        return CString(typed).CompareNoCase(stored) == 0;
    const QString hex = stored.mid(kPrefix.size());
    const QByteArray salt = QByteArray::fromHex(hex.left(kSaltBytes * 2).toLatin1());
    const QByteArray expected = QByteArray::fromHex(hex.mid(kSaltBytes * 2).toLatin1());
    const QByteArray key = deriveKey(typed, salt);
    return key.size() == expected.size() && CRYPTO_memcmp(key.constData(), expected.constData(), key.size()) == 0;
}

QString sealed(const QString &value, QHash<QString, QString> &cache)
{
    if (value.isEmpty() || isVerifier(value))
        return value;
    auto it = cache.constFind(value);
    if (it != cache.constEnd())
        return it.value();
    const QString verifier = makeVerifier(value);
    if (!verifier.isEmpty())
        cache.insert(value, verifier);
    return verifier;
}

bool sealPerson(IndividualTaxData &person, QHash<QString, QString> &cache)
{
    const QString clear = person.filePassword();
    const QString stored = sealed(clear, cache);
    if (stored.isEmpty() != clear.isEmpty())
        return false;
    for (ReturnEntry *e : person.forms()) {
        auto *ks = qobject_cast<TaxData_T1KSNew *>(e->object);
        if (!ks)
            continue;
        const QString typed = ks->password.get();
        const QString kept = sealed(typed, cache);
        if (kept.isEmpty() != typed.isEmpty())
            return false;
        ks->password = kept;
    }
    person.setFilePassword(stored);
    return true;
}

} // namespace FilePassword
