#pragma once
// Hashing and encoding helpers for the agency's download services and the
// e-signature service: SHA-1 and SHA-256 hashers, HMAC-SHA256, standard
// Base64 and percent-encoding of URL parts.
#include <cstddef>
#include <string>
#include <QByteArray>
#include <QCryptographicHash>

// Collects bytes and gives their SHA-1 digest (20 bytes).
class SHA1
{
public:
    SHA1() : m_hash(QCryptographicHash::Sha1) {}
    void add(const void *bytes, size_t length);
    void add(const QByteArray &bytes) { m_hash.addData(bytes); }
    QByteArray digest() const { return m_hash.result(); }
    void reset() { m_hash.reset(); }

private:
    QCryptographicHash m_hash;
};

// Collects bytes and gives their SHA-256 digest (32 bytes), or the digest as
// 64 lower-case hexadecimal characters.  As a function object it hashes one
// text afresh and answers the hexadecimal form.
class SHA256
{
public:
    SHA256() : m_hash(QCryptographicHash::Sha256) {}
    void add(const void *bytes, size_t length);
    void add(const QByteArray &bytes) { m_hash.addData(bytes); }
    QByteArray digest() const { return m_hash.result(); }
    std::string getHash() const { return m_hash.result().toHex().toStdString(); }
    void reset() { m_hash.reset(); }

    std::string operator()(const void *bytes, size_t length);
    std::string operator()(const std::string &text) { return (*this)(text.data(), text.size()); }

private:
    QCryptographicHash m_hash;
};

// Standard Base64 with padding of length bytes; replaces out.
void Base64encode(std::string &out, const void *bytes, size_t length);

// HMAC-SHA256 of the message with the key; digest receives 32 bytes.
void hmacSha256(const void *message, size_t messageLength, const void *key, size_t keyLength, unsigned char *digest);

// Percent-encoding: the unreserved characters (letters, digits, - . _ ~)
// stay, every other byte becomes %XX (upper-case hexadecimal).
std::string urlEncode(const std::string &text);
// The reverse: each %XX (either case) becomes its byte; a '%' not followed
// by two hexadecimal digits, and every other character, stays as it is.
std::string urlDecode(const std::string &text);
