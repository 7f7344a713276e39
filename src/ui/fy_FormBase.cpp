#include "fy_FormBase.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "settings/fy_Config.h"
#include "texts/fy_Translator.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int kStateNormal = 0;
constexpr int kStateMinimised = 1;
constexpr int kStateMaximised = 2;

/// A window whose title strip lies on no screen cannot be reached with the mouse.
QRect ontoAScreen(QRect rect)
{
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
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("frmMain"))
            return w;
    return nullptr;
}

void RestoreWindowPlacement(QWidget &window, const QString &prefix, bool sizeable)
{
    // Left and Top are the outer position of the window, Width and Height its inner size.
    TfyConfig &config = Config();
    const QPoint designPos = window.pos();
    const QSize designSize = window.size();
    int left = config.ReadSetting(prefix + QStringLiteral("Left"), designPos.x());
    int top = config.ReadSetting(prefix + QStringLiteral("Top"), designPos.y());
    QSize size = designSize;
    if (sizeable) {
        size.setWidth(config.ReadSetting(prefix + QStringLiteral("Width"), designSize.width()));
        size.setHeight(config.ReadSetting(prefix + QStringLiteral("Height"), designSize.height()));
    }
    const QWidget *main = FindMainWindow();
    if (left == designPos.x() && top == designPos.y() && main && main != &window) {
        // Seen for the first time: over the main window.
        const QRect m = main->frameGeometry();
        left = std::max(0, m.x() + (m.width() - size.width()) / 2);
        top = std::max(0, m.y() + (m.height() - size.height()) / 2);
    }
    const QRect placed = ontoAScreen(QRect(QPoint(left, top), size));
    if (sizeable)
        window.resize(placed.size());
    window.move(placed.topLeft());
    if (!sizeable)
        return;
    // A window that was minimised comes back normal: nobody would find it otherwise.
    const int state = config.ReadSetting(prefix + QStringLiteral("WindowState"), kStateNormal);
    if (state == kStateMaximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(const QWidget &window, const QString &prefix, bool sizeable)
{
    TfyConfig &config = Config();
    // The restored rectangle, also while maximised; the frame's offset turns it into a position.
    QRect inner = window.testAttribute(Qt::WA_WState_Created) ? window.normalGeometry() : QRect();
    if (inner.isEmpty())
        inner = window.geometry();
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    const QPoint outer = inner.topLeft() - frameOffset;
    config.WriteSetting(prefix + QStringLiteral("Top"), outer.y());
    config.WriteSetting(prefix + QStringLiteral("Left"), outer.x());
    if (sizeable) {
        config.WriteSetting(prefix + QStringLiteral("Width"), inner.width());
        config.WriteSetting(prefix + QStringLiteral("Height"), inner.height());
    }
    const Qt::WindowStates states = window.windowState();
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
    setAttribute(Qt::WA_DeleteOnClose, m_freeOnClose);
}

TfyForm::~TfyForm() = default;

void TfyForm::Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const int language = GlobalVarNames().GetIdByName(GUILANG_ID);
    if (language >= 0)
        Translate(0, language);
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
    if (m_closing)
        return;
    if (!CanClose())
        return;
    if (m_loaded)
        SavePlacement();
    TCloseAction action = m_freeOnClose ? TCloseAction::Free : TCloseAction::Hide;
    if (OnClose)
        OnClose(this, action);
    if (m_execRunning)
        m_freeAfterExec = action == TCloseAction::Free;
    else
        setAttribute(Qt::WA_DeleteOnClose, action == TCloseAction::Free);
    m_closing = true;
    QDialog::done(result);
    m_closing = false;
}

int TfyForm::exec()
{
    // QDialog::exec would delete a self-freeing dialog before the caller could read it; here it
    // goes only when control is back in the event loop.
    const bool free = testAttribute(Qt::WA_DeleteOnClose);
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
    Loaded();
    QDialog::showEvent(event);
}
