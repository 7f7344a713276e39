// Builds the language pack beside the program from UTF-8 sources.
//
//   fy_packbuild OUTPUT NAME=SOURCE...
//
// Each source becomes one record named NAME ("GUITrans_DE", "ProgramText_DE"), in the order
// given: its lines in the pack's code page, each ended by CR LF. A character the code page
// cannot hold stops the build with its file and line; the pack is replaced only when complete.

#include "texts/fy_LanguagePack.h"
#include "texts/fy_Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>
#include <stdexcept>

namespace {
void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

QByteArray convertSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path + QStringLiteral(": ") + file.errorString());
    QByteArray content = file.readAll();
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QByteArray data;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString where = QStringLiteral("%1:%2").arg(path).arg(i + 1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8.decode(raw);
        if (utf8.hasError())
            fail(where + QStringLiteral(": not valid UTF-8"));
        QByteArray encoded;
        qsizetype bad = 0;
        if (!EncodeWindows1252(line, encoded, &bad)) {
            const QString code =
                QStringLiteral("%1").arg(line[bad].unicode(), 4, 16, QLatin1Char('0')).toUpper();
            fail(where
                 + QStringLiteral(":%1: character U+%2 cannot be written in Windows-1252")
                       .arg(bad + 1)
                       .arg(code));
        }
        data += encoded;
        data += "\r\n";
    }
    return data;
}

void writePack(const QString &output, const QByteArray &pack)
{
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(pack) != pack.size() || !file.commit())
        fail(output + QStringLiteral(": ") + file.errorString());
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: fy_packbuild OUTPUT NAME=SOURCE...\n", stderr);
        return 2;
    }
    try {
        QList<TfyPackRecord> records;
        for (int i = 2; i < argc; ++i) {
            const QString arg = QString::fromLocal8Bit(argv[i]);
            const qsizetype equals = arg.indexOf(u'=');
            if (equals <= 0)
                fail(arg + QStringLiteral(": expected NAME=SOURCE"));
            records.append({arg.first(equals).toLatin1(), convertSource(arg.sliced(equals + 1))});
        }
        writePack(QString::fromLocal8Bit(argv[1]), BuildLanguagePack(records));
    } catch (const std::exception &e) {
        print(stderr, QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}
