#include "ProtectedValue.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// Wipes the key bytes when the holder goes out of scope.
struct KeyBytes
{
    QByteArray bytes;
    ~KeyBytes()
    {
        if (!bytes.isEmpty())
            OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    }
};

bool writeAll(int fd, const char *data, int size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= int(n);
    }
    return true;
}

bool createKeyFile(const QByteArray &path)
{
    KeyBytes key;
    key.bytes.resize(kKeySize);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.bytes.data()), kKeySize) != 1)
        return false;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST; // made by someone else meanwhile: read theirs
    const bool ok = writeAll(fd, key.bytes.constData(), kKeySize) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(path.constData());
    return ok;
}

} // namespace

QString ProtectedValue::keyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/wrenfold");
}

QString ProtectedValue::keyFilePath()
{
    return keyFolder() + QStringLiteral("/settings.key");
}

bool ProtectedValue::isProtected(const QString &stored)
{
    return stored.startsWith(prefix());
}

bool ProtectedValue::loadKey(QByteArray &key, bool createIfMissing)
{
    const QString folder = keyFolder();
    const QByteArray path = QFile::encodeName(keyFilePath());

    struct stat st
    {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT || !createIfMissing)
            return false;
        if (!QFileInfo::exists(folder)) {
            if (!QDir().mkpath(folder))
                return false;
            ::chmod(QFile::encodeName(folder).constData(), 0700);
        }
        if (!createKeyFile(path))
            return false;
    }

    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
              && (st.st_mode & 077) == 0 // a key others can read protects nothing
              && st.st_size == kKeySize;
    unsigned char buf[kKeySize];
    if (ok) {
        ok = ::read(fd, buf, sizeof buf) == kKeySize;
        if (ok)
            key = QByteArray(reinterpret_cast<const char *>(buf), kKeySize);
        OPENSSL_cleanse(buf, sizeof buf);
    }
    ::close(fd);
    return ok;
}

bool ProtectedValue::protect(const QString &plain, const QString &rowName, QString &stored)
{
    KeyBytes key;
    if (!loadKey(key.bytes, true))
        return false;

    QByteArray text = plain.toUtf8();
    const QByteArray aad = rowName.toUtf8();
    QByteArray out(kNonceSize + text.size() + kTagSize, '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    auto *cipher = nonce + kNonceSize;
    bool ok = RAND_bytes(nonce, kNonceSize) == 1;

    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    ok = ok && ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
         && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
         && EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.bytes.constData()),
                               nonce)
                == 1
         && EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()), aad.size())
                == 1
         && EVP_EncryptUpdate(ctx, cipher, &len, reinterpret_cast<const unsigned char *>(text.constData()), text.size())
                == 1
         && EVP_EncryptFinal_ex(ctx, cipher + len, &len) == 1
         && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + text.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!text.isEmpty())
        OPENSSL_cleanse(text.data(), size_t(text.size()));
    if (!ok)
        return false;
    stored = prefix() + QString::fromLatin1(out.toBase64());
    return true;
}

ProtectedValue::Result ProtectedValue::unprotect(const QString &stored, const QString &rowName, QString &plain)
{
    if (!isProtected(stored))
        return NotProtected;

    const QByteArray raw =
        QByteArray::fromBase64(stored.mid(prefix().size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (raw.size() < kNonceSize + kTagSize)
        return Damaged;

    KeyBytes key;
    if (!loadKey(key.bytes, false))
        return NoKey;

    const QByteArray aad = rowName.toUtf8();
    const int textSize = raw.size() - kNonceSize - kTagSize;
    const auto *nonce = reinterpret_cast<const unsigned char *>(raw.constData());
    const auto *cipher = nonce + kNonceSize;
    QByteArray tag = raw.right(kTagSize);
    QByteArray text(textSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(text.data());

    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.bytes.constData()),
                              nonce)
               == 1
        && EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()), aad.size())
               == 1
        && EVP_DecryptUpdate(ctx, out, &len, cipher, textSize) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1
        && EVP_DecryptFinal_ex(ctx, out + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);

    Result result = Damaged;
    if (ok) {
        plain = QString::fromUtf8(text);
        result = Ok;
    }
    if (!text.isEmpty())
        OPENSSL_cleanse(text.data(), size_t(text.size()));
    return result;
}
