#pragma once

#include "core/fy_AppMsg.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QTimer;
class TdmService;
class TfrmMain;
class TfyApplicationEvents;
struct rEventData;
struct rSpeciesData;
struct rStockData;

/// The program's commands as named actions. Ribbon items, menus and the edit panel's links are
/// bound to them and take over caption, icon, hint, enabled and checked state. The states are
/// recomputed when the application is idle: the first time the event loop runs dry after
/// something happened (input, a posted message, a queued call).
///
/// Commands whose windows are not part of the program yet are present with their caption and
/// their disabled hint, and stay disabled; no action pretends to work.
class TdmActions : public QObject
{
    Q_OBJECT

public:
    /// service may be null (no index maintenance then).
    TdmActions(TfrmMain &main, TdmService *service, QObject *parent = nullptr);
    ~TdmActions() override;

    /// The action of that name; null for a name that is not in the list.
    QAction *Action(const QString &name) const;
    const std::vector<QAction *> &Actions() const { return m_actions; }

    /// Sets enabled and checked states, hints and captions from the main window's state.
    void UpdateActions();
    /// Re-applies the captions of the current language.
    void Translate(int language);

    /// Hands an action to the part that implements it: from now on the rule sets its states on
    /// every update instead of keeping it disabled. False for a name that is not in the list.
    bool SetUpdateRule(const QString &name, std::function<void(QAction *)> rule);
    /// Enables the action; a disabled one shows the program text hint (none for 0), an enabled one
    /// no hint.
    static void SetEnabledWithHint(QAction *action, bool enabled, int hint);

    /// Opens the event dialog for a new event of the type, with the help context and, for a
    /// keeper's type, its title; answers the dialog's result.
    int NewEventOfType(int eventTypeId, int helpContext, const QString &title);
    /// The current tank's entry of a species and its stock event; both empty when it has none.
    void FindStockAndEventForSpecies(const rSpeciesData &species, rStockData &stock, rEventData &event);

    QAction *aShowSpecTree;
    QAction *aShowTanksTree;
    QAction *aShowEventTree;
    QAction *aShowTaskGrid;
    QAction *aShowContact;
    QAction *aShowStatistic;
    QAction *aShowExpenses;
    QAction *aShowEditPanel;
    QAction *aColorBlue;
    QAction *aColorSilver;
    QAction *aColorBlack;
    QAction *aAbout;
    QAction *aMainHelp;
    QAction *aCloseMainForm;
    QAction *aCalcIndexes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The current tank; -1 until the tanks have registered it.
    static int currentTank();
    QAction *add(const char *name, const char *caption, const char *icon, int fallback, int helpContext);
    void bindCommands();
    void bindInventoryCommands();
    /// Brings the views up to date after a database import of those flags.
    void afterDatabaseImport(int flags);
    void bindTankCommands();
    void bindEventCommands();
    void bindUserEventTypes();
    void bindStockCommands();
    void bindEquipmentCommands();
    void bindLexiconCommands();
    void bindSpeciesDialogs();
    void bindContentCommands();
    void bindTaskCommands();
    void bindMarketCommands();
    void deleteSpeciesEntry();
    void deleteBiotope();
    void deleteTank();
    void deleteEvent();
    int runEventDialog(const rEventData &rec, int helpContext);
    void aboutToBlock();
    void AppMsg(TfyAppMsg message, int wParm, int lParm);

    TfrmMain &m_main;
    TdmService *m_service;
    std::vector<QAction *> m_actions;
    /// Actions whose windows come later, with their disabled hint (0: none).
    std::vector<std::pair<QAction *, int>> m_later;
    std::vector<std::pair<QAction *, std::function<void(QAction *)>>> m_rules;
    std::array<QAction *, 7> m_viewActions{};
    TfyApplicationEvents *aedmActions;
    QTimer *m_idleTimer;
    bool m_dirty = true;
    bool m_userEventTypesOpen = false;
};
