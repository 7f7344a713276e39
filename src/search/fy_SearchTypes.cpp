/*
 * Helpers for the search: the settings name of a view code, and setting or clearing one bit of a
 * flag word.
 */
#include "search/fy_SearchTypes.h"

QString SearchPageName(int view)
{
    static const char *const names[] = {
        "apSpecies", "apStock", "apEvent", "apTask", "apContact", "apStatistic", "apExpenses", "apNone"};
    // Codes outside 0 to 7 map to apNone.
    if (view < 0 || view > TfySearchView::None)
        view = TfySearchView::None;
    return QString::fromLatin1(names[view]);
}

int SetFlagBit(int value, bool on, int bit)
{
    if (bit < 0 || bit > 31)
        return value;
    // Out-of-range bits were turned away above, so this shift is always defined.
    const unsigned mask = 1u << unsigned(bit);
    const unsigned result = on ? (unsigned(value) | mask) : (unsigned(value) & ~mask);
    return int(result);
}
