#pragma once

#include <QDate>

/// A range of whole days, both ends included.
struct TfyMonthRange
{
    QDate from;
    QDate to;
};

/// The date passed as the start of a range that has none: before every date the program stores.
QDate ZeroDate();

/// From the first day of the month that lies the given number of months back to the last day of
/// the current month: 0 is the current month, 3 the current month and the three before it. A
/// negative number is the choice without a range: from is ZeroDate(), to stays the month's end.
TfyMonthRange GetMonthRange(int months, const QDate &today = QDate::currentDate());
