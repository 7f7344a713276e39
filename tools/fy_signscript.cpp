// Signs Finnory's database update scripts with the maker's Ed25519 key.
//
//   fy_signscript new-key PRIVATE.pem            make a key pair; prints the public key
//   fy_signscript public-key PRIVATE.pem         prints the public key of a private key
//   fy_signscript sign PRIVATE.pem SCRIPT [SIG]  writes the signature (SCRIPT.sig by default)
//   fy_signscript verify PUBLICKEY SCRIPT [SIG]  checks a signature against a public key
//
// The public key is printed as the program reads it from the setting "KeyUpdatePublicKey": the
// base64 text of its 32 bytes. The private key never leaves the maker's machine.

#include "update/fy_Signature.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {
void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        print(stderr, path + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes, bool secret)
{
    QFile file(path);
    // A private key is readable by its owner alone from the moment the file exists.
    const bool opened = secret ? file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                               : file.open(QIODevice::WriteOnly);
    if (!opened) {
        print(stderr, path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        print(stderr, path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

int usage()
{
    print(stderr,
          QStringLiteral("usage: fy_signscript new-key PRIVATE.pem\n"
                         "       fy_signscript public-key PRIVATE.pem\n"
                         "       fy_signscript sign PRIVATE.pem SCRIPT [SIGNATURE]\n"
                         "       fy_signscript verify PUBLICKEY SCRIPT [SIGNATURE]"));
    return 2;
}

int newKey(const QString &privateFile)
{
    if (QFileInfo::exists(privateFile)) {
        print(stderr, privateFile + QStringLiteral(": exists already; a key is never overwritten"));
        return 1;
    }
    const TfyEd25519KeyPair pair = GenerateEd25519KeyPair();
    if (!writeFile(privateFile, pair.privateKeyPem, true))
        return 1;
    print(stdout, pair.publicKey);
    return 0;
}

int publicKey(const QString &privateFile)
{
    const std::optional<QByteArray> pem = readFile(privateFile);
    if (!pem)
        return 1;
    const std::optional<QString> key = Ed25519PublicKeyOf(*pem);
    if (!key) {
        print(stderr, privateFile + QStringLiteral(": no Ed25519 private key (PEM, without pass phrase)"));
        return 1;
    }
    print(stdout, *key);
    return 0;
}

int sign(const QString &privateFile, const QString &script, const QString &signatureFile)
{
    const std::optional<QByteArray> pem = readFile(privateFile);
    const std::optional<QByteArray> data = readFile(script);
    if (!pem || !data)
        return 1;
    const std::optional<QByteArray> signature = SignEd25519(*data, *pem);
    if (!signature) {
        print(stderr, privateFile + QStringLiteral(": no Ed25519 private key (PEM, without pass phrase)"));
        return 1;
    }
    if (!writeFile(signatureFile, *signature + '\n', false))
        return 1;
    print(stdout, signatureFile);
    return 0;
}

int verify(const QString &key, const QString &script, const QString &signatureFile)
{
    // The key may be given as text or as a file holding it.
    QString keyText = key;
    if (QFileInfo(key).isFile()) {
        const std::optional<QByteArray> bytes = readFile(key);
        if (!bytes)
            return 1;
        keyText = QString::fromLatin1(*bytes);
    }
    const std::optional<QByteArray> data = readFile(script);
    const std::optional<QByteArray> signature = readFile(signatureFile);
    if (!data || !signature)
        return 1;
    if (!VerifyEd25519Signature(*data, *signature, keyText)) {
        print(stderr, script + QStringLiteral(": signature does NOT match"));
        return 1;
    }
    print(stdout, script + QStringLiteral(": signature matches"));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString &command = args[0];
    if (command == QLatin1String("new-key") && args.size() == 2)
        return newKey(args[1]);
    if (command == QLatin1String("public-key") && args.size() == 2)
        return publicKey(args[1]);
    if ((command == QLatin1String("sign") || command == QLatin1String("verify"))
        && (args.size() == 3 || args.size() == 4)) {
        const QString signatureFile = args.size() == 4 ? args[3] : args[2] + QStringLiteral(".sig");
        return command == QLatin1String("sign") ? sign(args[1], args[2], signatureFile)
                                                : verify(args[1], args[2], signatureFile);
    }
    return usage();
}
