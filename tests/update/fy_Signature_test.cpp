#include "update/dm_Update.h"
#include "update/fy_Signature.h"

#include <gtest/gtest.h>

namespace {
TEST(Ed25519Signature, VerifiesOnlyTheSignedBytesUnderTheirKey)
{
    const TfyEd25519KeyPair maker = GenerateEd25519KeyPair();
    const TfyEd25519KeyPair stranger = GenerateEd25519KeyPair();
    const QByteArray script = "update finndbinfo set max_version = 2, min_version = 0;\n";
    const QByteArray signature = *SignEd25519(script, maker.privateKeyPem);
    const QByteArray rawSignature = QByteArray::fromBase64(signature);
    const QByteArray pemKey = "-----BEGIN PUBLIC KEY-----\n"
                              + (QByteArray::fromHex("302a300506032b6570032100")
                                 + QByteArray::fromBase64(maker.publicKey.toLatin1()))
                                    .toBase64()
                              + "\n-----END PUBLIC KEY-----\n";
    struct Case
    {
        const char *what;
        QByteArray data;
        QByteArray signature;
        QString key;
        bool valid;
    };
    const Case cases[] = {
        {"as signed", script, signature, maker.publicKey, true},
        {"signature with a line break", script, signature + "\r\n", maker.publicKey, true},
        {"key as PEM", script, signature, QString::fromLatin1(pemKey), true},
        {"one byte more", script + " ", signature, maker.publicKey, false},
        {"other key", script, signature, stranger.publicKey, false},
        {"signature of the stranger",
         script,
         *SignEd25519(script, stranger.privateKeyPem),
         maker.publicKey,
         false},
        {"raw bytes instead of base64", script, rawSignature, maker.publicKey, false},
        {"signature cut short", script, rawSignature.left(63).toBase64(), maker.publicKey, false},
        {"no signature", script, {}, maker.publicKey, false},
        {"no key", script, signature, {}, false},
        {"key of wrong length", script, signature, QStringLiteral("AAAA"), false},
        {"key that is no base64", script, signature, QStringLiteral("not a key!"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VerifyEd25519Signature(c.data, c.signature, c.key), c.valid);
    }
}

TEST(Ed25519Signature, KeysAreReadOnlyWhenTheyAreEd25519Keys)
{
    const TfyEd25519KeyPair pair = GenerateEd25519KeyPair();
    EXPECT_EQ(Ed25519PublicKeyOf(pair.privateKeyPem), std::optional<QString>(pair.publicKey));
    EXPECT_EQ(Ed25519PublicKeyOf("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"),
              std::nullopt);
    EXPECT_EQ(SignEd25519("data", "no key"), std::nullopt);
    EXPECT_TRUE(IsEd25519PublicKey(pair.publicKey));
    EXPECT_TRUE(IsEd25519PublicKey(QString::fromLatin1(kReleaseUpdatePublicKey)));
    EXPECT_FALSE(IsEd25519PublicKey(QString::fromLatin1(pair.privateKeyPem)));
}
} // namespace
