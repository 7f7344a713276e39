#pragma once

#include "core/fy_AppMsg.h"

#include <QWidget>

class TfyApplicationEvents;

/// Base of every frame (a panel placed into windows): it translates itself when loaded and when
/// the language changes, and receives the application messages. Its design size is 320 x 240.
class TfyFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TfyFrame(QWidget *parent = nullptr, const QString &name = {});

    /// The loaded step (translation with the current language). Runs once: call it at the end of
    /// the subclass constructor, or it runs at the first show.
    void Loaded();

    virtual void AppMsg(TfyAppMsg message, int wParm, int lParm);
    virtual void Translate(int oldLanguage, int newLanguage);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TfyApplicationEvents *m_events = nullptr;
    bool m_loaded = false;
};
