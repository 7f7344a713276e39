/*
 * Stores every form's window placement in the settings and supplies the form base class.
 * RestoreWindowPlacement reads the stored outer position and inner size and centres a window that
 * has none. It then uses wholeOnAScreen to fit the frame rectangle onto the screen the window
 * overlaps most. SaveWindowPlacement writes the same keys back from the normal geometry. TfyForm
 * runs a one-time loaded step: translation, subscription to application messages, PrepareForm,
 * placement and InitializeForm. It saves its placement when it closes, and it changes QDialog's
 * closing and exec so that a self-freeing form is deleted only after exec has returned.
 */
#include "fy_FormBase.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "settings/fy_Config.h"
#include "texts/fy_Translator.h"
#include "ui/fy_HeaderFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace {
// These are the stored WindowState values. When restoring, only the maximised value is acted on.
constexpr int kStateNormal = 0;
constexpr int kStateMinimised = 1;
constexpr int kStateMaximised = 2;

/// The screen a window belongs on: the one it overlaps most, else the main window's, else the
/// primary one. Computed in 64 bits: a stored position may be anything an int holds.
const QScreen *screenFor(qint64 left, qint64 top, QSize size)
{
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect a = screen->availableGeometry();
        const qint64 w =
            std::min<qint64>(left + size.width(), qint64(a.x()) + a.width()) - std::max<qint64>(left, a.x());
        const qint64 h =
            std::min<qint64>(top + size.height(), qint64(a.y()) + a.height()) - std::max<qint64>(top, a.y());
        // This is the window's overlap with the screen's available area. For example, a 400 x 300
        // window at left -100, top 0, on a large screen starting at 0 overlaps 300 x 300 = 90000.
        // A width or height of 0 or below means no overlap.
        if (w > 0 && h > 0 && w * h > bestArea) {
            bestArea = w * h;
            best = screen;
        }
    }
    if (best)
        return best;
    if (const QWidget *main = FindMainWindow(); main && main->screen())
        return main->screen();
    return QGuiApplication::primaryScreen();
}

/// The outer rectangle moved, and shrunk where it must, so that all of it lies on one screen.
QRect wholeOnAScreen(qint64 left, qint64 top, QSize size, QSize minimum)
{
    const QScreen *screen = screenFor(left, top, size);
    // With no screen at all, the position is clamped to 0..10000 and the size is kept as it is.
    if (!screen)
        return QRect(QPoint(int(std::clamp<qint64>(left, 0, 10000)), int(std::clamp<qint64>(top, 0, 10000))),
                     size);
    const QRect area = screen->availableGeometry();
    // The size is capped to the area, but the minimum, itself capped to the area, wins. For
    // example, a window 2000 wide with minimum 500 on an area 1600 wide becomes 1600.
    size = size.boundedTo(area.size()).expandedTo(minimum.boundedTo(area.size()));
    // The size now fits, so the clamp's upper bound is never below its lower one. For example,
    // with an area at x 0 that is 1600 wide and a window 800 wide, left 1200 becomes 800.
    const qint64 x = std::clamp<qint64>(left, area.x(), qint64(area.x()) + area.width() - size.width());
    const qint64 y = std::clamp<qint64>(top, area.y(), qint64(area.y()) + area.height() - size.height());
    return QRect(int(x), int(y), size.width(), size.height());
}

/// The size a window shows with: what was set on it, else what its layout asks for.
QSize realSize(QWidget &window)
{
    // Activating the layout first lets sizeHint and minimumSizeHint reflect the current content
    // before the window is ever shown.
    if (QLayout *layout = window.layout())
        layout->activate();
    QSize size = window.size();
    // Qt sets WA_Resized once resize has been called, so an explicit size wins over the layout's
    // hint.
    if (!window.testAttribute(Qt::WA_Resized) && window.sizeHint().isValid())
        size = window.sizeHint();
    return size.expandedTo(window.minimumSize())
        .expandedTo(window.minimumSizeHint())
        .boundedTo(window.maximumSize());
}

QSize frameExtra(const QWidget &window)
{
    // This is the width and height the frame adds around the client area. It turns inner sizes
    // into outer ones and back.
    return window.frameGeometry().size() - window.geometry().size();
}
} // namespace

void RewordItemViews(QWidget &root)
{
    // Models word their headers and cells when asked; a view asks again only when told to.
    for (QAbstractItemView *view : root.findChildren<QAbstractItemView *>()) {
        // Emitting headerDataChanged over all columns makes views fetch their captions again; the
        // viewport update repaints the cells.
        if (QAbstractItemModel *model = view->model()) {
            if (const int columns = model->columnCount(); columns > 0)
                emit model->headerDataChanged(Qt::Horizontal, 0, columns - 1);
        }
        view->viewport()->update();
    }
}

QWidget *FindMainWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    // Only top-level widgets are searched, and the first one named frmMain is returned.
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("frmMain"))
            return w;
    return nullptr;
}

void RestoreWindowPlacement(QWidget &window, const QString &prefix, bool sizeable)
{
    // Left and Top are the outer position of the window, Width and Height its inner size.
    TfyConfig &config = Config();
    // The design position and size are the defaults when nothing is stored. Below, a stored
    // position equal to the design one marks a first showing.
    const QPoint designPos = window.pos();
    const QSize designSize = realSize(window);
    const QSize minimum =
        window.minimumSize().expandedTo(window.layout() ? window.minimumSizeHint() : QSize());
    // Positions are held in 64 bits so that the centring and clamping below cannot overflow,
    // whatever int was stored.
    qint64 left = config.ReadSetting(prefix + QStringLiteral("Left"), designPos.x());
    qint64 top = config.ReadSetting(prefix + QStringLiteral("Top"), designPos.y());
    QSize size = designSize;
    if (sizeable) {
        size.setWidth(config.ReadSetting(prefix + QStringLiteral("Width"), designSize.width()));
        size.setHeight(config.ReadSetting(prefix + QStringLiteral("Height"), designSize.height()));
        // The stored size is kept between minimum and maximum; for example, a stored width of 100
        // with a minimum of 300 gives 300.
        size = size.expandedTo(minimum).boundedTo(window.maximumSize());
    }
    const QSize extra = frameExtra(window);
    // A stored position equal to the design one counts as never placed, so a window saved exactly
    // there is centred again.
    if (left == designPos.x() && top == designPos.y()) {
        // Seen for the first time: over the main window, else in the middle of the screen.
        const QWidget *main = FindMainWindow();
        QRect over;
        // The window is centred over a visible main window other than itself. Failing that, it is
        // centred over that main window's screen. When there is no main window, or this is the
        // main window, it is centred over the primary screen.
        if (main && main != &window && main->isVisible())
            over = main->frameGeometry();
        else if (const QScreen *screen =
                     main && main != &window ? main->screen() : QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        if (over.isValid()) {
            // Centring uses the outer size. For example, over a frame at x 100 that is 1000 wide,
            // a window 600 wide with 8 of frame gets left 100 + (1000 - 608) / 2 = 296.
            left = over.x() + (qint64(over.width()) - size.width() - extra.width()) / 2;
            top = over.y() + (qint64(over.height()) - size.height() - extra.height()) / 2;
        }
    }
    // The outer rectangle is what gets fitted; taking the frame extra off again gives the inner
    // size to resize to.
    const QRect outer = wholeOnAScreen(left, top, size + extra, minimum + extra);
    if (sizeable)
        window.resize(outer.size() - extra);
    window.move(outer.topLeft());
    // Windows that are not sizeable keep their design size and never come back maximised.
    if (!sizeable)
        return;
    // A window that was minimised comes back normal: nobody would find it otherwise.
    const int state = config.ReadSetting(prefix + QStringLiteral("WindowState"), kStateNormal);
    // The maximised flag is added after the move and resize, so the window's normal geometry is
    // the restored rectangle.
    if (state == kStateMaximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void KeepWindowOnScreen(QWidget &window)
{
    // Maximised, full-screen and minimised windows are left as they are.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QSize extra = frameExtra(window);
    const QRect frame(window.pos(), window.size() + extra);
    const QRect outer = wholeOnAScreen(frame.x(), frame.y(), frame.size(), window.minimumSize() + extra);
    // The window is resized and moved only when the fitted rectangle differs from the current one.
    if (outer.size() != frame.size())
        window.resize(outer.size() - extra);
    if (outer.topLeft() != frame.topLeft())
        window.move(outer.topLeft());
}

void SaveWindowPlacement(const QWidget &window, const QString &prefix, bool sizeable)
{
    TfyConfig &config = Config();
    // The restored rectangle, also while maximised; the frame's offset turns it into a position.
    QRect inner = window.testAttribute(Qt::WA_WState_Created) ? window.normalGeometry() : QRect();
    if (inner.isEmpty())
        inner = window.geometry();
    // geometry is the client rectangle and pos is the frame's corner, so their difference is the
    // frame's offset. For example, a client at (108, 131) with a frame at (100, 100) gives (8,
    // 31). A normal client corner of (308, 231) is then saved as the outer position (300, 200).
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    const QPoint outer = inner.topLeft() - frameOffset;
    config.WriteSetting(prefix + QStringLiteral("Top"), outer.y());
    config.WriteSetting(prefix + QStringLiteral("Left"), outer.x());
    if (sizeable) {
        config.WriteSetting(prefix + QStringLiteral("Width"), inner.width());
        config.WriteSetting(prefix + QStringLiteral("Height"), inner.height());
    }
    const Qt::WindowStates states = window.windowState();
    // Minimised is tested first, so a window minimised from maximised, which carries both flags,
    // is saved as minimised.
    const int state = states.testFlag(Qt::WindowMinimized)   ? kStateMinimised
                      : states.testFlag(Qt::WindowMaximized) ? kStateMaximised
                                                             : kStateNormal;
    config.WriteSetting(prefix + QStringLiteral("WindowState"), state);
}

TfyForm::TfyForm(QWidget *parent, const QString &name)
    : QDialog(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    // m_freeOnClose starts true, so a new form frees itself on close unless SetFreeOnClose(false)
    // follows.
    setAttribute(Qt::WA_DeleteOnClose, m_freeOnClose);
}

TfyForm::~TfyForm() = default;

void TfyForm::Loaded()
{
    // This guard lets both Create and the first show call Loaded; the later call does nothing.
    if (m_loaded)
        return;
    m_loaded = true;
    // A negative id skips the translation, and the form keeps its design wording.
    const int language = GlobalVarNames().GetIdByName(GUILANG_ID);
    if (language >= 0)
        Translate(0, language);
    // The prefix is fixed from the object name at this point. A name set later does not move the
    // settings, and ReadSetting and WriteSetting called before Loaded use an empty prefix.
    m_prefix = objectName() + QLatin1Char('\\');
    m_events = new TfyApplicationEvents(this);
    m_events->setObjectName(QStringLiteral("ae") + objectName());
    connect(m_events, &TfyApplicationEvents::OnAppMsg, this, &TfyForm::AppMsg);
    // PrepareForm runs before the placement is restored and InitializeForm runs after it. Content
    // that changes the size hint therefore belongs in PrepareForm.
    PrepareForm();
    RestorePlacement();
    InitializeForm();
}

void TfyForm::SetFreeOnClose(bool free)
{
    m_freeOnClose = free;
    // The attribute follows the flag; on each close, done() may still change it through OnClose.
    setAttribute(Qt::WA_DeleteOnClose, free);
}

void TfyForm::AppMsg(TfyAppMsg message, int wParm, int lParm)
{
    // Only the language change is handled here; a subclass that overrides AppMsg keeps translation
    // by calling this one.
    if (message == FYM_GUI_LANGUAGE_CHANGED)
        Translate(wParm, lParm);
}

void TfyForm::RestorePlacement()
{
    RestoreWindowPlacement(*this, m_prefix, m_sizeable);
}

void TfyForm::SavePlacement()
{
    SaveWindowPlacement(*this, m_prefix, m_sizeable);
}

void TfyForm::Translate(int, int newLanguage)
{
    TranslateComponent(newLanguage, this);
    // Views are told to reword after the widgets are translated, because their models word the
    // captions when asked.
    RewordItemViews(*this);
}

QString TfyForm::ReadSetting(const QString &name, const QString &def)
{
    return Config().ReadSetting(m_prefix + name, def);
}

int TfyForm::ReadSetting(const QString &name, int def)
{
    return Config().ReadSetting(m_prefix + name, def);
}

bool TfyForm::ReadSetting(const QString &name, bool def)
{
    return Config().ReadSetting(m_prefix + name, def);
}

void TfyForm::WriteSetting(const QString &name, const QString &value)
{
    Config().WriteSetting(m_prefix + name, value);
}

void TfyForm::WriteSetting(const QString &name, int value)
{
    Config().WriteSetting(m_prefix + name, value);
}

void TfyForm::WriteSetting(const QString &name, bool value)
{
    Config().WriteSetting(m_prefix + name, value);
}

void TfyForm::accept()
{
    done(mrOk);
}

void TfyForm::reject()
{
    done(mrCancel);
}

void TfyForm::done(int result)
{
    // A call that arrives while QDialog::done is running returns at once, so the placement is
    // saved and OnClose is called once per close.
    if (m_closing)
        return;
    // When CanClose refuses, the form stays open and nothing is saved.
    if (!CanClose())
        return;
    // Placement is saved only for a loaded form, whose prefix has been set.
    if (m_loaded)
        SavePlacement();
    TCloseAction action = m_freeOnClose ? TCloseAction::Free : TCloseAction::Hide;
    if (OnClose)
        OnClose(this, action);
    // While exec runs, DeleteOnClose stays cleared and the choice is remembered for exec to act
    // on. Otherwise the attribute is set for this close.
    if (m_execRunning)
        m_freeAfterExec = action == TCloseAction::Free;
    else
        setAttribute(Qt::WA_DeleteOnClose, action == TCloseAction::Free);
    m_closing = true;
    // m_closing is set only for the duration of QDialog::done.
    QDialog::done(result);
    m_closing = false;
}

int TfyForm::exec()
{
    // QDialog::exec would delete a self-freeing dialog before the caller could read it; here it
    // goes only when control is back in the event loop.
    const bool free = testAttribute(Qt::WA_DeleteOnClose);
    // The choice to free comes either from the attribute as it was or from a done() during the
    // run. For example, an OnClose that turns Hide into Free sets m_freeAfterExec.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_execRunning = true;
    const int result = QDialog::exec();
    m_execRunning = false;
    if (free || m_freeAfterExec)
        deleteLater();
    m_freeAfterExec = false;
    return result;
}

void TfyForm::showEvent(QShowEvent *event)
{
    // This covers forms made without Create; after Create it does nothing.
    Loaded();
    // The content may have grown since the placement was restored: all of it stays reachable.
    KeepWindowOnScreen(*this);
    // This runs at every show, but Install skips headers that already have a watcher, so later
    // shows add nothing.
    TfyHeaderFit::InstallAll(*this);
    QDialog::showEvent(event);
}
