/*
 * Shows a stack of small pop-up windows, one for each tank with overdue tasks, a fixed delay after
 * the application reports its start. TdmAlerts listens for the start message and starts a
 * single-shot timer. On its tick it reads the overdue tasks, builds a TfyAlertWindow tagged with
 * the tank id for each row, and stacks them upward from the bottom right of the screen. A link
 * clicked in a window carries its tag to AlertLinkClicked. That method checks the tank still
 * exists, then switches the main window to the task list and selects the tank.
 */
#include "tasks/dm_Alerts.h"

#include "tanks/dm_Tanks.h"
#include "tasks/dm_Tasks.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ThemeIcon.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {
constexpr int kLargeGlyph = 32;
constexpr int kSmallGlyph = 16;
constexpr int kScreenMargin = 8;
} // namespace

TfyAlertWindow::TfyAlertWindow(
    const QString &caption, const QString &html, const QIcon &glyph, const QIcon &smallGlyph, int tag)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_tag(tag)
{
    setObjectName(QStringLiteral("alertWindow"));
    setFrameShape(QFrame::Box);
    // The pop-up must not take focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(kWidth);

    auto *small = new QLabel(this);
    small->setPixmap(smallGlyph.pixmap(kSmallGlyph, kSmallGlyph));
    lbCaption = new QLabel(caption, this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    QFont bold = lbCaption->font();
    bold.setBold(true);
    lbCaption->setFont(bold);
    auto *large = new QLabel(this);
    large->setPixmap(glyph.pixmap(kLargeGlyph, kLargeGlyph));
    // The picture column has a fixed width, so the text starts at the same offset in every window.
    large->setFixedWidth(kTextMarginLeft);
    large->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lbText = new QLabel(this);
    lbText->setObjectName(QStringLiteral("lbText"));
    lbText->setTextFormat(Qt::RichText);
    lbText->setWordWrap(true);
    lbText->setText(html);
    lbText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link target is ignored; only the window, and through it its tag, is reported.
    connect(lbText, &QLabel::linkActivated, this, [this] {
        emit LinkClicked(this);
    });

    auto *layout = new QGridLayout(this);
    layout->addWidget(small, 0, 0, Qt::AlignCenter);
    layout->addWidget(lbCaption, 0, 1);
    layout->addWidget(large, 1, 0);
    layout->addWidget(lbText, 1, 1);
    layout->setColumnStretch(1, 1);

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(kCloseAfterMs);
    // close only hides the window; the object stays alive in its owner's list.
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

QString TfyAlertWindow::Text() const
{
    return lbText->text();
}

void TfyAlertWindow::Popup(int slot)
{
    // Sizes the window to its wrapped text first, because the position depends on the height.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int x = area.right() - width() - kScreenMargin;
        // Each slot lies one height plus margin higher: a window 100 high has its top at
        // bottom-108 in slot 0 and bottom-216 in slot 1; windows that would reach past the top are
        // held at the top.
        const int y = area.bottom() - (height() + kScreenMargin) * (slot + 1);
        move(x, std::max(area.top(), y));
    }
    show();
    // The countdown to closing starts again on each popup.
    m_closeTimer.start();
}

TdmAlerts::TdmAlerts(TdmTasks &tasks, TdmTanks &tanks, QObject *parent)
    : QObject(parent)
    , FAppEvent(new TfyApplicationEvents(this))
    , m_tasks(tasks)
    , m_tanks(tanks)
    , m_image(ThemeIcon("appointment-soon", QStyle::SP_MessageBoxInformation))
    , m_smallImage(ThemeIcon("dialog-information", QStyle::SP_MessageBoxInformation))
{
    setObjectName(QStringLiteral("dmAlerts"));
    FAppEvent->setObjectName(QStringLiteral("aedmAlerts"));
    connect(FAppEvent, &TfyApplicationEvents::OnAppMsg, this, &TdmAlerts::AppMsg);
    FAlertTimer.setInterval(kDelayMs);
    FAlertTimer.setSingleShot(true);
    connect(&FAlertTimer, &QTimer::timeout, this, &TdmAlerts::AlertTimerTimer);
}

TdmAlerts::~TdmAlerts() = default;

void TdmAlerts::AppMsg(TfyAppMsg message, int, int)
{
    // Only the start message counts, and the timer is single-shot, so the alerts appear kDelayMs
    // after the start.
    if (message == FYM_APPSTARTED)
        FAlertTimer.start();
}

void TdmAlerts::AlertTimerTimer()
{
    FAlertTimer.stop();
    // Slots count from the windows made on this tick, so windows from earlier ticks do not push
    // the new ones up.
    const size_t first = m_windows.size();
    for (const TOverdueTaskRec &row : m_tasks.GetOverdueTasks()) {
        // The tank name is escaped because the window shows the text as rich text.
        const QString text = FormatProgramText(158, row.TankId, row.TankName.toHtmlEscaped(), row.TaskCount);
        auto window =
            std::make_unique<TfyAlertWindow>(GetProgramText(159), text, m_image, m_smallImage, row.TankId);
        // Each window is owned by m_windows, so this outlives every window whose signal calls the
        // lambda.
        connect(window.get(), &TfyAlertWindow::LinkClicked, this, [this](TfyAlertWindow *w) {
            AlertLinkClicked(w->Tag());
        });
        m_windows.push_back(std::move(window));
    }
    for (size_t i = first; i < m_windows.size(); ++i)
        m_windows[i]->Popup(int(i - first));
}

void TdmAlerts::AlertLinkClicked(int tankId)
{
    TfyQuery &query = m_tanks.qryTank;
    const bool idle = !m_tanks.trTank.active(); // a look-up alone does not keep trTank open
    bool exists = false;
    {
        // The guard closes the query on every way out of this block.
        TfyCloseGuard closer(query);
        query.setParam(QStringLiteral("in_tank_id"), tankId);
        try {
            query.open();
            exists = !query.eof();
        } catch (...) {
            // On a failed look-up the query is closed, and a transaction the look-up started is
            // rolled back, before the error goes on.
            query.close();
            if (idle && m_tanks.trTank.active())
                m_tanks.trTank.rollback();
            throw;
        }
    }
    // Ends only a transaction this look-up started; one that was already open is left alone.
    if (idle && m_tanks.trTank.active())
        m_tanks.trTank.commit();
    // A tank deleted since the alert appeared makes the click do nothing.
    if (!exists)
        return;
    if (OnShowTaskGrid)
        OnShowTaskGrid();
    // The current tank is set only when it differs.
    if (TdmTanks::GetCurrentTankId() != tankId)
        TdmTanks::SetCurrentTankId(tankId);
}
