#include "fy_MainWidgets.h"

#include <QAction>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>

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
    actionChanged();
}

void TfyActionLink::actionChanged()
{
    setText(m_action->text().remove(QLatin1Char('&')));
    setEnabled(m_action->isEnabled());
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
    connect(m_bar, &QToolBar::windowTitleChanged, label, &QLabel::setText);
}
