/*
 * Gives date ranges from the first of a month some months back to the last day of today's month.
 */
#include "fy_MonthRange.h"

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

TfyMonthRange GetMonthRange(int months, const QDate &today)
{
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    // A negative count starts the range at the zero date.
    if (months < 0)
        return {ZeroDate(), last};
    return {first.addMonths(-months), last};
}
