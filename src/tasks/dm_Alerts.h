#pragma once

#include "core/fy_AppMsg.h"

#include <QFrame>
#include <QIcon>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TdmTanks;
class TdmTasks;

/// A small pop-up at the right of the screen with a caption, two pictures and an HTML text whose
/// links report the window's tag. It closes itself after a while.
class TfyAlertWindow : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kWidth = 300;
    static constexpr int kCloseAfterMs = 10000;
    static constexpr int kTextMarginLeft = 45;

    TfyAlertWindow(
        const QString &caption, const QString &html, const QIcon &glyph, const QIcon &smallGlyph, int tag);

    int Tag() const { return m_tag; }
    QString Text() const;
    /// Shows the window at the right of the screen, above the ones shown before it (slot).
    void Popup(int slot);

    QLabel *lbCaption;
    QLabel *lbText;

signals:
    void LinkClicked(TfyAlertWindow *window);

private:
    int m_tag;
    QTimer m_closeTimer;
};

/// Announces overdue tasks once per run: a while after start-up one alert window per tank with
/// overdue tasks; its link shows that tank's task list. The module owns its windows until the end.
class TdmAlerts : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 3000;

    TdmAlerts(TdmTasks &tasks, TdmTanks &tanks, QObject *parent = nullptr);
    ~TdmAlerts() override;

    /// Shows the task list of the main window (the action that switches to it).
    std::function<void()> OnShowTaskGrid;

    /// The start message enables the timer.
    void AppMsg(TfyAppMsg message, int wParm, int lParm);
    /// The timer's only tick: reads the overdue tasks and pops up their windows.
    void AlertTimerTimer();
    /// A link of the tank's window: shows its task list, unless the tank is gone.
    void AlertLinkClicked(int tankId);

    const std::vector<std::unique_ptr<TfyAlertWindow>> &Windows() const { return m_windows; }

    TfyApplicationEvents *FAppEvent;
    QTimer FAlertTimer;

private:
    TdmTasks &m_tasks;
    TdmTanks &m_tanks;
    QIcon m_image;
    QIcon m_smallImage;
    std::vector<std::unique_ptr<TfyAlertWindow>> m_windows;
};
