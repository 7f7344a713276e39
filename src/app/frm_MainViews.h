#pragma once

// What the parts of the main window share about its views; only the window's own files include it.

#include "app/frm_Main.h"

#include <QString>

#include <array>
#include <vector>

namespace mainwindow {

inline const QString kSection = QStringLiteral("2.0");
constexpr int kNavItemCount = 7;

/// What each view shows: navigation item, pages, help context, ribbon groups and the "New" menu
/// (a leading "+" starts a group).
struct TfyViewDef
{
    int navItem;
    const char *navPage;
    const char *detailPage;
    const char *editPage;
    int helpContext;
    bool aquarium;
    bool kingdom;
    std::vector<const char *> newItems;
};

/// Indexed by TActivePage.
const std::array<TfyViewDef, 7> &viewDefs();

/// Navigation items in the order of the pane, as views.
constexpr std::array<int, kNavItemCount> kItemView = {
    apStock, apEvent, apTask, apExpenses, apStatistic, apSpecies, apContact};
inline const char *const kItemNames[kNavItemCount] = {
    "nbiStock", "nbiEvents", "nbiTask", "nbiExpenses", "nbiStatistic", "nbiSpecies", "nbiContact"};
inline const char *const kViewActions[7] = {"aShowSpecTree",
                                            "aShowTanksTree",
                                            "aShowEventTree",
                                            "aShowTaskGrid",
                                            "aShowContact",
                                            "aShowStatistic",
                                            "aShowExpenses"};

} // namespace mainwindow
