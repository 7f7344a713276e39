/*
 * Base dialog of the program's windows and the helpers that save and restore window placement in
 * the configuration. A form does its one-time setup in Loaded on its first show: translation, the
 * settings prefix from the object name, the application-event hookup, then PrepareForm, placement
 * restore and InitializeForm in that order. Closing runs through done, which asks CanClose, saves
 * the placement and lets OnClose choose between freeing and hiding. done also guards against being
 * entered twice. Settings keys are the object name, a backslash and the given name.
 */
#include "fy_FormBase.h"

#include "app/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "settings/fy_Config.h"
#include "texts/fy_Translator.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
// Values stored under WindowState; saving writes all three, but restoring acts only on the
// maximised one.
constexpr int kStateNormal = 0;
constexpr int kStateMinimised = 1;
constexpr int kStateMaximised = 2;

/// A window whose title strip lies on no screen cannot be reached with the mouse.
QRect ontoAScreen(QRect rect)
{
    // The strip is the top 30 pixels, at least one pixel wide so it can still meet a screen. If no
    // available screen area meets it, the rect is shrunk to the primary screen and centred there;
    // e.g. 2000x1500 on a 1920x1040 area becomes 1920x1040 at the area's centre.
    const QRect strip(rect.x(), rect.y(), std::max(rect.width(), 1), 30);
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->availableGeometry().intersects(strip))
            return rect;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return rect;
    const QRect area = primary->availableGeometry();
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveCenter(area.center());
    return rect;
}
} // namespace

QWidget *FindMainWindow()
{
    // Answers the first top-level widget named frmMain, or nullptr when there is none.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("frmMain"))
            return w;
    return nullptr;
}

void RestoreWindowPlacement(QWidget &window, const QString &prefix, bool sizeable)
{
    TfyConfig &config = Config();
    const QRect design = window.geometry();
    // The design geometry is the default, so a missing key reads as the designed value.
    int left = config.ReadSetting(prefix + QStringLiteral("Left"), design.x());
    int top = config.ReadSetting(prefix + QStringLiteral("Top"), design.y());
    int width = design.width();
    int height = design.height();
    if (sizeable) {
        width = config.ReadSetting(prefix + QStringLiteral("Width"), design.width());
        height = config.ReadSetting(prefix + QStringLiteral("Height"), design.height());
    }
    const QWidget *main = FindMainWindow();
    // A position equal to the design one is taken as never saved, even when a saved value happens
    // to match. The window is then centred over the main window and clamped at 0; e.g. main at
    // (100,100) 800x600 and a 400x300 window give (300,250).
    if (left == design.x() && top == design.y() && main && main != &window) {
        // Seen for the first time: over the main window.
        const QRect m = main->geometry();
        left = std::max(0, m.x() + (m.width() - width) / 2);
        top = std::max(0, m.y() + (m.height() - height) / 2);
    }
    const QRect placed = ontoAScreen(QRect(left, top, width, height));
    // Fixed-size windows are only moved and keep their design size.
    if (!sizeable) {
        window.move(placed.topLeft());
        return;
    }
    window.setGeometry(placed);
    // A window that was minimised comes back normal: nobody would find it otherwise.
    const int state = config.ReadSetting(prefix + QStringLiteral("WindowState"), kStateNormal);
    if (state == kStateMaximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(const QWidget &window, const QString &prefix, bool sizeable)
{
    TfyConfig &config = Config();
    const bool created = window.testAttribute(Qt::WA_WState_Created);
    // normalGeometry keeps the size from before maximising; before the native window exists, or
    // when that rect is empty, geometry is used.
    QRect rect = created ? window.normalGeometry() : window.geometry();
    if (rect.isEmpty())
        rect = window.geometry();
    config.WriteSetting(prefix + QStringLiteral("Top"), rect.y());
    config.WriteSetting(prefix + QStringLiteral("Left"), rect.x());
    if (sizeable) {
        config.WriteSetting(prefix + QStringLiteral("Width"), rect.width());
        config.WriteSetting(prefix + QStringLiteral("Height"), rect.height());
    }
    const Qt::WindowStates states = window.windowState();
    // Minimised wins when both flags are set.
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
    // Keeps the delete-on-close attribute in step with m_freeOnClose from the start.
    setAttribute(Qt::WA_DeleteOnClose, m_freeOnClose);
}

TfyForm::~TfyForm() = default;

void TfyForm::Loaded()
{
    // showEvent calls this on every show; only the first call does the setup.
    if (m_loaded)
        return;
    m_loaded = true;
    const int language = GlobalVarNames().GetIdByName(GUILANG_ID);
    // A negative id means no interface language is known, so nothing is translated.
    if (language >= 0)
        Translate(0, language);
    // E.g. object name frmTanks gives keys such as "frmTanks\Left".
    m_prefix = objectName() + QLatin1Char('\\');
    m_events = new TfyApplicationEvents(this);
    m_events->setObjectName(QStringLiteral("ae") + objectName());
    connect(m_events, &TfyApplicationEvents::OnAppMsg, this, &TfyForm::AppMsg);
    PrepareForm();
    RestorePlacement();
    InitializeForm();
}

void TfyForm::SetFreeOnClose(bool free)
{
    m_freeOnClose = free;
    setAttribute(Qt::WA_DeleteOnClose, free);
}

void TfyForm::AppMsg(TfyAppMsg message, int wParm, int lParm)
{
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
    // Blocks a nested call made while QDialog::done below is still running.
    if (m_closing)
        return;
    if (!CanClose())
        return;
    // A form never shown does not overwrite its stored placement with the design geometry.
    if (m_loaded)
        SavePlacement();
    TCloseAction action = m_freeOnClose ? TCloseAction::Free : TCloseAction::Hide;
    // The handler may change action; the attribute is then set from its final choice.
    if (OnClose)
        OnClose(this, action);
    setAttribute(Qt::WA_DeleteOnClose, action == TCloseAction::Free);
    m_closing = true;
    QDialog::done(result);
    m_closing = false;
}

void TfyForm::showEvent(QShowEvent *event)
{
    // Loaded runs before the base show, so placement and translation are in place before the
    // window appears.
    Loaded();
    QDialog::showEvent(event);
}
