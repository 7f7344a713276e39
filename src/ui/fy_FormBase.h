#pragma once

#include "core/fy_AppMsg.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QMainWindow;
class TfyApplicationEvents;

/// What closing a window does: hide it, or free it.
enum class TCloseAction
{
    Hide,
    Free
};

/// The window placement shared by every window of the program: position and size under
/// "<prefix>Left/Top/Width/Height/WindowState" in the settings. A window seen for the first time
/// (nothing stored, or the design values stored) is centred by the size it will show with (its
/// layout's size hint) over the main window, else over the screen; a stored place that would put
/// any part of the window off the available screen area is moved, and shrunk if it must, so that
/// the whole window lies on one screen; a window saved minimised opens normal.
void RestoreWindowPlacement(QWidget &window, const QString &prefix, bool sizeable);
/// Moves, and if it must shrinks, a window that is not maximised so that all of it lies on one screen.
void KeepWindowOnScreen(QWidget &window);
void SaveWindowPlacement(const QWidget &window, const QString &prefix, bool sizeable);

/// Has every item view below the widget ask its model again for headers and cells, which models
/// word in the language shown when asked.
void RewordItemViews(QWidget &root);

/// The program's main window, once it exists (the top-level window named "frmMain").
QWidget *FindMainWindow();

/// Base of every window but the message dialog. It translates itself when loaded and whenever
/// the language changes, receives the application messages, remembers its placement, and frees
/// itself when closed unless a subclass clears free-on-close.
///
/// Create windows with TfyForm::Create<T>(...): the loaded step (translation, PrepareForm,
/// RestorePlacement, InitializeForm) needs the finished object, which a base constructor cannot
/// see. A window that frees itself must live on the heap; after exec() returns the caller may
/// still read it until control goes back to the event loop.
///
/// Results keep their numbers: accept() ends with mrOk (1), reject(), Esc and the window's close
/// button with mrCancel (2).
class TfyForm : public QDialog
{
    Q_OBJECT

public:
    explicit TfyForm(QWidget *parent = nullptr, const QString &name = {});
    ~TfyForm() override;

    template <typename T, typename... Args> static T *Create(Args &&...args)
    {
        std::unique_ptr<T> form(new T(std::forward<Args>(args)...));
        form->Loaded(); // may throw: the half-made window goes with the pointer
        return form.release();
    }

    /// Runs the loaded step once; Create calls it, a first show calls it when nobody did.
    void Loaded();

    const QString &SettingsPrefix() const { return m_prefix; }
    bool FreeOnClose() const { return m_freeOnClose; }
    void SetFreeOnClose(bool free);
    /// Sizeable windows keep their size as well as their position.
    bool Sizeable() const { return m_sizeable; }
    void SetSizeable(bool sizeable) { m_sizeable = sizeable; }

    /// The user's close handler, called after the base chose the action; it may change it.
    std::function<void(TfyForm *sender, TCloseAction &action)> OnClose;

    virtual void InitializeForm() {}
    virtual void PrepareForm() {}
    virtual void AppMsg(TfyAppMsg message, int wParm, int lParm);
    virtual void RestorePlacement();
    virtual void SavePlacement();
    virtual void Translate(int oldLanguage, int newLanguage);
    /// Whether the window may close now (the close query); true in the base.
    virtual bool CanClose() { return true; }

    // Form-bound settings: the prefix goes in front of the name.
    QString ReadSetting(const QString &name, const QString &def);
    int ReadSetting(const QString &name, int def);
    bool ReadSetting(const QString &name, bool def);
    void WriteSetting(const QString &name, const QString &value);
    void WriteSetting(const QString &name, int value);
    void WriteSetting(const QString &name, bool value);

    /// Runs the window modally; a window that frees itself is freed once control is back in the
    /// event loop, so the caller can still read it.
    int exec() override;

public slots:
    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_prefix;
    TfyApplicationEvents *m_events = nullptr;
    bool m_freeOnClose = true;
    bool m_sizeable = true;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_execRunning = false;
    bool m_freeAfterExec = false;
};
