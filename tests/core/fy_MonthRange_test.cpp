/*
 * Checks GetMonthRange against a table of dates. The range starts on the first day of the month
 * lying the given number of months before today's month, and ends on the last day of today's
 * month. A negative count gives ZeroDate as the start.
 */
#include "core/fy_MonthRange.h"

#include <gtest/gtest.h>

TEST(MonthRange, FromTheFirstDayMonthsBackToTheEndOfTheCurrentMonth)
{
    struct Case
    {
        const char *what;
        QDate today;
        int months;
        QDate from, to;
    };
    // For example, 15 Jan 2024 with 3 months goes back to 1 Oct 2023 and ends 31 Jan 2024. A leap
    // February ends on the 29th, a plain one on the 28th.
    const Case cases[] = {
        {"current month", QDate(2024, 5, 15), 0, QDate(2024, 5, 1), QDate(2024, 5, 31)},
        {"first day", QDate(2024, 5, 1), 0, QDate(2024, 5, 1), QDate(2024, 5, 31)},
        {"back into last year", QDate(2024, 1, 15), 3, QDate(2023, 10, 1), QDate(2024, 1, 31)},
        {"twelve months", QDate(2024, 1, 31), 12, QDate(2023, 1, 1), QDate(2024, 1, 31)},
        {"leap February", QDate(2024, 2, 29), 1, QDate(2024, 1, 1), QDate(2024, 2, 29)},
        {"plain February", QDate(2023, 2, 10), 0, QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {"year end", QDate(2023, 12, 31), 6, QDate(2023, 6, 1), QDate(2023, 12, 31)},
        {"no range", QDate(2023, 12, 31), -1, ZeroDate(), QDate(2023, 12, 31)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TfyMonthRange range = GetMonthRange(c.months, c.today);
        EXPECT_EQ(range.from, c.from);
        EXPECT_EQ(range.to, c.to);
    }
    // ZeroDate compares below 1 Jan 1900, so it lies before every date in the table.
    EXPECT_LT(ZeroDate(), QDate(1900, 1, 1));
}
