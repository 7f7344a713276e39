/*
 * Builds semicolon-separated CSV bytes with a UTF-8 byte order mark and CRLF line ends, formats
 * numbers and days alike in every language, and saves through QSaveFile.
 */
#include "fy_StatisticCsv.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>

namespace {
QString field(const QString &text)
{
    // Text without separator, quote or line break goes out unquoted.
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendLine(QByteArray &out, const QStringList &fields)
{
    QStringList line;
    line.reserve(fields.size());
    for (const QString &f : fields)
        line << field(f);
    out += line.join(QLatin1Char(';')).toUtf8();
    out += "\r\n";
}
} // namespace

QByteArray StatisticCsv(const QStringList &header, const std::vector<QStringList> &rows)
{
    // The header line is always written, even with no rows.
    QByteArray out("\xEF\xBB\xBF");
    appendLine(out, header);
    for (const QStringList &row : rows)
        appendLine(out, row);
    return out;
}

QString CsvNumber(double value, int decimals)
{
    // A fixed locale instead of the system's; 1234.5 with 2 decimals gives 1234,50.
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german.toString(value, 'f', decimals);
}

QString CsvCell(const QVariant &value, int decimals)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return CsvNumber(value.toDouble(), decimals);
}

bool WriteStatisticCsv(const QString &path, const QStringList &header, const std::vector<QStringList> &rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = StatisticCsv(header, rows);
    // A short write returns before commit, so QSaveFile discards its temporary file and the target
    // stays untouched.
    if (file.write(data) != data.size())
        return false;
    return file.commit();
}
