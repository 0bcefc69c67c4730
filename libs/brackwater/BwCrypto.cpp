#include "BwCrypto.h"

#include <algorithm>
#include <QMessageAuthenticationCode>

void SHA1::add(const void *bytes, size_t length)
{
    if (bytes && length)
        m_hash.addData(static_cast<const char *>(bytes), int(length));
}

void SHA256::add(const void *bytes, size_t length)
{
    if (bytes && length)
        m_hash.addData(static_cast<const char *>(bytes), int(length));
}

std::string SHA256::operator()(const void *bytes, size_t length)
{
    reset();
    add(bytes, length);
    return getHash();
}

void Base64encode(std::string &out, const void *bytes, size_t length)
{
    if (!bytes || !length) {
        out.clear();
        return;
    }
    out = QByteArray(static_cast<const char *>(bytes), int(length)).toBase64().toStdString();
}

void hmacSha256(const void *message, size_t messageLength, const void *key, size_t keyLength, unsigned char *digest)
{
    const QByteArray k = key ? QByteArray(static_cast<const char *>(key), int(keyLength)) : QByteArray();
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, k);
    if (message && messageLength)
        mac.addData(static_cast<const char *>(message), int(messageLength));
    const QByteArray result = mac.result();
    std::copy(result.begin(), result.end(), digest);
}

namespace {
bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::string urlEncode(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

std::string urlDecode(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
