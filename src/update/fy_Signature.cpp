/*
 * Signs and verifies data with Ed25519 through OpenSSL's EVP interface. Keys come in as PEM or,
 * for public keys, as base64 of the 32 raw bytes; signatures are base64 of 64 bytes. The
 * unique_ptr aliases call OpenSSL's free functions, so keys, contexts and BIOs are released on
 * every return path and on a throw. A key of any other type and base64 with invalid characters are
 * refused.
 */
#include "fy_Signature.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdexcept>

namespace {
constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// Trims, then refuses any input with characters outside base64 rather than skipping them.
std::optional<QByteArray> strictBase64(const QByteArray &text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// The BIO reads straight from the buffer of bytes, so bytes must outlive it.
Bio memoryBio(const QByteArray &bytes)
{
    return Bio(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
}

bool isEd25519(const Pkey &key)
{
    return key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519;
}

Pkey readPublicKey(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    // Text with a PEM header is read as a PEM public key block. Anything else must be bare base64
    // of exactly 32 bytes.
    if (bytes.contains("-----BEGIN")) {
        Bio bio = memoryBio(bytes);
        if (!bio)
            return {};
        Pkey key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
        // A PEM key of another algorithm gives an empty Pkey.
        return isEd25519(key) ? std::move(key) : Pkey();
    }
    const std::optional<QByteArray> raw = strictBase64(bytes);
    if (!raw || size_t(raw->size()) != kKeySize)
        return {};
    return Pkey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(raw->constData()), kKeySize));
}

// A key file with a pass phrase is not read: nothing here may stop to ask for one.
int noPassphrase(char *, int, int, void *)
{
    return 0;
}

Pkey readPrivateKey(const QByteArray &pem)
{
    Bio bio = memoryBio(pem);
    if (!bio)
        return {};
    // The callback returns 0, so an encrypted key fails to load instead of prompting.
    Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr));
    return isEd25519(key) ? std::move(key) : Pkey();
}

std::optional<QString> publicKeyText(EVP_PKEY *key)
{
    unsigned char raw[kKeySize];
    size_t length = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key, raw, &length) != 1 || length != kKeySize)
        return std::nullopt;
    // Base64 of the 32 raw bytes, the same form readPublicKey accepts.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), qsizetype(length)).toBase64());
}
} // namespace

bool VerifyEd25519Signature(const QByteArray &data, const QByteArray &signatureText, const QString &publicKey)
{
    const Pkey key = readPublicKey(publicKey);
    const std::optional<QByteArray> signature = strictBase64(signatureText);
    // A bad key, bad base64 or a signature that is not 64 bytes fails before any verification.
    if (!key || !signature || size_t(signature->size()) != kSignatureSize)
        return false;
    MdCtx ctx(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, so the digest argument is null and the whole message goes
    // to EVP_DigestVerify in one call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(),
                            reinterpret_cast<const unsigned char *>(signature->constData()),
                            kSignatureSize,
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size()))
           == 1;
}

std::optional<QByteArray> SignEd25519(const QByteArray &data, const QByteArray &privateKeyPem)
{
    const Pkey key = readPrivateKey(privateKeyPem);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return std::nullopt;
    unsigned char signature[kSignatureSize];
    size_t length = sizeof signature;
    // One-shot signing over the whole message. The length is checked against 64, so only a full
    // signature is returned.
    if (EVP_DigestSign(ctx.get(),
                       signature,
                       &length,
                       reinterpret_cast<const unsigned char *>(data.constData()),
                       size_t(data.size()))
            != 1
        || length != kSignatureSize)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(signature), qsizetype(length)).toBase64();
}

std::optional<QString> Ed25519PublicKeyOf(const QByteArray &privateKeyPem)
{
    const Pkey key = readPrivateKey(privateKeyPem);
    if (!key)
        return std::nullopt;
    return publicKeyText(key.get());
}

bool IsEd25519PublicKey(const QString &publicKey)
{
    // True only for a key readPublicKey accepts: an Ed25519 PEM key, or 32 raw bytes in base64.
    return readPublicKey(publicKey) != nullptr;
}

TfyEd25519KeyPair GenerateEd25519KeyPair()
{
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    Bio bio(BIO_new(BIO_s_mem()));
    // Written as PEM with no cipher, so readPrivateKey can read it back without a pass phrase.
    if (!key || !bio
        || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("Ed25519 key generation failed");
    // pem points into the BIO's own buffer; it is copied into privateKeyPem before bio is freed.
    char *pem = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &pem);
    TfyEd25519KeyPair pair;
    pair.privateKeyPem = QByteArray(pem, qsizetype(length));
    const std::optional<QString> publicKey = publicKeyText(key.get());
    if (!publicKey)
        throw std::runtime_error("Ed25519 key generation failed");
    pair.publicKey = *publicKey;
    return pair;
}
