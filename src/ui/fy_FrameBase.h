#pragma once

#include "core/fy_AppMsg.h"

#include <QWidget>

class TfyApplicationEvents;

/// True when the widget, or a parent below its window, is hidden: it lies on a page its window does
/// not show. A widget of its own, or one in a window not shown yet, does not.
bool LiesOnHiddenPage(const QWidget &widget);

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

    /// Runs the load put off while the frame lay on a hidden page. A frame that is shown catches up
    /// by itself; a window that switches pages before it is shown calls this.
    void CatchUp();

protected:
    void showEvent(QShowEvent *event) override;
    /// True, and the load put off until CatchUp, while the frame lies on a page its window hides:
    /// frames whose rows cost queries ask this first, so that views nobody looks at cost nothing.
    bool PutOffWhileHidden();
    /// The load CatchUp runs.
    virtual void LoadPutOff() {}

private:
    TfyApplicationEvents *m_events = nullptr;
    bool m_loaded = false;
    bool m_putOff = false;
};
