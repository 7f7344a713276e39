#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/// The largest tank dimension in centimetres the program stores. Three of them multiply to less
/// than 2^63, so a volume can always be computed.
constexpr int kMaxTankDimension = 999999;

/// Litres of a tank from its inner size in whole centimetres: length x width x height in 64 bits,
/// divided by 1000 and rounded to the nearest whole number, ties to the even neighbour. Any
/// dimension of 0 gives 0. Nothing when a dimension is negative or the product leaves 64 bits.
std::optional<qint64> TankVolumeLitres(qint64 length, qint64 width, qint64 height);

/// True when every dimension lies in 0 .. kMaxTankDimension.
bool TankDimensionsValid(qint64 length, qint64 width, qint64 height);

/// A whole number typed by the user: blanks around it are ignored, group separators are not
/// allowed. Nothing for empty text or anything that is not a whole number.
std::optional<qint64> ParseWholeNumber(const QString &text);

/// A decimal number typed by the user in the user's number format; "." is accepted as the decimal
/// separator as well. Nothing for empty text or anything that is not a finite number.
std::optional<double> ParseDecimal(const QString &text);

/// A number as the user's number format shows it, with the given decimals.
QString FormatDecimal(double value, int decimals);
