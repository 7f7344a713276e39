#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Ed25519 signatures of update scripts. A public key is written as the base64 text of its raw
/// 32 bytes, or as PEM ("BEGIN PUBLIC KEY"); a signature as the base64 text of its 64 bytes.
/// Private keys are PEM (PKCS #8), the form `openssl genpkey -algorithm ed25519` writes.

/// True only when the signature text decodes to an Ed25519 signature of exactly these bytes under
/// the key. A key or signature that cannot be read counts as a mismatch.
bool VerifyEd25519Signature(const QByteArray &data,
                            const QByteArray &signatureText,
                            const QString &publicKey);

/// The base64 signature of the bytes; nothing when the private key cannot be read or is no
/// Ed25519 key.
std::optional<QByteArray> SignEd25519(const QByteArray &data, const QByteArray &privateKeyPem);

/// The base64 public key belonging to a PEM private key.
std::optional<QString> Ed25519PublicKeyOf(const QByteArray &privateKeyPem);

/// Whether the text is a readable Ed25519 public key.
bool IsEd25519PublicKey(const QString &publicKey);

struct TfyEd25519KeyPair
{
    QByteArray privateKeyPem;
    QString publicKey; // base64 of the raw 32 bytes
};

/// A new key pair from the system's random source.
TfyEd25519KeyPair GenerateEd25519KeyPair();
