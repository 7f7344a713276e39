#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

/// A table as a spreadsheet opens it: UTF-8 with a byte order mark, fields separated by ";",
/// numbers with a decimal comma, fields quoted where they hold ";", quotes or line breaks.
QByteArray StatisticCsv(const QStringList &header, const std::vector<QStringList> &rows);

/// A number as the CSV writes it in every language: German decimal comma, no group separators.
QString CsvNumber(double value, int decimals);

/// A cell as the CSV writes it in every language, so that one spreadsheet reads every export:
/// a day as dd.MM.yyyy, a number as CsvNumber, a missing value empty.
QString CsvCell(const QVariant &value, int decimals);

/// Writes the table through a temporary file that replaces the target only when complete; false
/// when the file cannot be written (the target then stays as it was).
bool WriteStatisticCsv(const QString &path, const QStringList &header, const std::vector<QStringList> &rows);
