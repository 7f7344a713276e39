/*
 * Widgets of the main window: header panels, link labels bound to actions, ribbon groups and a
 * screen tip filter. Link labels and ribbon groups follow their action or toolbar through signals,
 * so later changes to text or state reach them without further calls. TfyScreenTips keeps a list
 * of registered actions. As an event filter on buttons and menus, it replaces the tool tip only
 * for actions in that list.
 */
#include "fy_MainWidgets.h"

#include <QAction>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

TfyHeaderPanel::TfyHeaderPanel(const QString &name, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setProperty("fyRole", QStringLiteral("panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(name + QStringLiteral("Caption"));
    m_caption->setProperty("fyRole", QStringLiteral("header"));
    m_caption->setMinimumHeight(26);
    m_caption->setTextFormat(Qt::PlainText);
    layout->addWidget(m_caption);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(6, 6, 6, 6);
    m_body->setSpacing(4);
    // Stretch 1 lets the body take all height left below the caption.
    layout->addLayout(m_body, 1);
}

QString TfyHeaderPanel::caption() const
{
    return m_caption->text();
}

void TfyHeaderPanel::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

TfyActionLink::TfyActionLink(const QString &name, QAction *action, QWidget *parent)
    : QLabel(parent)
    , m_action(action)
{
    setObjectName(name);
    setProperty("fyRole", QStringLiteral("link"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    connect(action, &QAction::changed, this, &TfyActionLink::actionChanged);
    // The changed signal fires only on later changes, so the current state is copied once here.
    actionChanged();
}

void TfyActionLink::actionChanged()
{
    // Drops the mnemonic markers, e.g. "&Neu" shows as "Neu".
    setText(m_action->text().remove(QLatin1Char('&')));
    setEnabled(m_action->isEnabled());
    // A tool tip equal to the text means the action has no hint of its own, so none is shown.
    setToolTip(m_action->toolTip() == m_action->text() ? QString() : m_action->toolTip());
    setCursor(m_action->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfyActionLink::OnLableEnter()
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void TfyActionLink::OnLabelLeave()
{
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
}

void TfyActionLink::enterEvent(QEnterEvent *event)
{
    OnLableEnter();
    QLabel::enterEvent(event);
}

void TfyActionLink::leaveEvent(QEvent *event)
{
    OnLabelLeave();
    QLabel::leaveEvent(event);
}

void TfyActionLink::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release inside the label counts, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_action->trigger(); // a disabled action ignores the trigger
    QLabel::mouseReleaseEvent(event);
}

TfyRibbonGroup::TfyRibbonGroup(const QString &barName, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(barName + QStringLiteral("Group"));
    setProperty("fyRole", QStringLiteral("group"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(0);
    m_bar = new QToolBar(caption, this);
    m_bar->setObjectName(barName);
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setIconSize(QSize(32, 32));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(m_bar, 1);
    auto *label = new QLabel(caption, this);
    label->setObjectName(barName + QStringLiteral("Caption"));
    label->setProperty("fyRole", QStringLiteral("groupCaption"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // Renaming the toolbar also renames the group's caption.
    connect(m_bar, &QToolBar::windowTitleChanged, label, &QLabel::setText);
}

TfyScreenTips::TfyScreenTips(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("tipsMain"));
}

void TfyScreenTips::Attach(QToolButton *button, bool withFooter)
{
    // Buttons without a default action are ignored; otherwise the action is registered and the
    // button filtered.
    if (!button || !button->defaultAction())
        return;
    Attach(button->defaultAction(), withFooter);
    button->installEventFilter(this);
}

void TfyScreenTips::Attach(QAction *action, bool withFooter)
{
    if (!action)
        return;
    // Attaching an action again only updates its footer flag, so no entry is duplicated.
    for (auto &[known, footer] : m_actions)
        if (known == action) {
            footer = withFooter;
            return;
        }
    m_actions.emplace_back(action, withFooter);
}

void TfyScreenTips::WatchMenu(QMenu *menu)
{
    // Only filters the menu; its actions still have to be attached one by one to get tips.
    menu->installEventFilter(this);
}

bool TfyScreenTips::hasFooter(const QAction *action) const
{
    for (const auto &[known, footer] : m_actions)
        if (known == action)
            return footer;
    return false;
}

QString TfyScreenTips::TipFor(const QAction *action) const
{
    const QString caption = QString(action->text()).remove(QLatin1Char('&'));
    QString tip = QStringLiteral("<p style='white-space:pre'><b>%1</b></p>").arg(caption.toHtmlEscaped());
    // Without a hint of its own an action's tool tip is its caption.
    const QString hint = action->toolTip();
    // The hint is compared after dropping '&', so "&Neu" as tool tip of "Neu" adds nothing.
    if (!hint.isEmpty() && QString(hint).remove(QLatin1Char('&')) != caption)
        tip += QStringLiteral("<p>%1</p>").arg(hint.toHtmlEscaped());
    // The footer band needs both the action's flag and a footer text.
    if (hasFooter(action) && !m_footer.isEmpty())
        tip += QStringLiteral("<hr/><p><i>%1</i></p>").arg(m_footer.toHtmlEscaped());
    return tip;
}

bool TfyScreenTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QAction *action = nullptr;
    auto *widget = qobject_cast<QWidget *>(watched);
    // For a menu, the action under the pointer; for a button, its default action; any other widget
    // gives no action.
    if (auto *menu = qobject_cast<QMenu *>(watched))
        action = menu->actionAt(help->pos());
    else if (auto *button = qobject_cast<QToolButton *>(watched))
        action = button->defaultAction();
    const bool known = std::any_of(m_actions.begin(), m_actions.end(), [action](const auto &entry) {
        return entry.first == action;
    });
    // A gap or separator in a menu, or an unregistered action, keeps the ordinary tool tip.
    if (!action || !known || !widget)
        return QObject::eventFilter(watched, event);
    QToolTip::showText(help->globalPos(), TipFor(action), widget);
    // Returning true consumes the event, so Qt shows no second tip.
    return true;
}
