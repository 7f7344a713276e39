#pragma once

#include <QFrame>
#include <QLabel>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

/// A panel with a caption strip on top and its content below: the navigation pane, the detail
/// area, the edit panel and the filter groups. The caption is a property, so the language pack
/// translates it by object name.
class TfyHeaderPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit TfyHeaderPanel(const QString &name, const QString &caption = {}, QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);
    QVBoxLayout *body() const { return m_body; }
    QLabel *captionLabel() const { return m_caption; }

private:
    QLabel *m_caption;
    QVBoxLayout *m_body;
};

/// A command link of the edit panel: bold text bound to an action, underlined under the mouse,
/// enabled and hinted as the action is; a click runs the action.
class TfyActionLink : public QLabel
{
    Q_OBJECT

public:
    TfyActionLink(const QString &name, QAction *action, QWidget *parent = nullptr);
    QAction *action() const { return m_action; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void OnLableEnter();
    void OnLabelLeave();
    void actionChanged();

    QAction *m_action;
};

/// One group of the ribbon: a toolbar (named as the bar) over its caption, which follows the
/// toolbar's window title so that translating the bar renames the group.
class TfyRibbonGroup : public QFrame
{
    Q_OBJECT

public:
    TfyRibbonGroup(const QString &barName, const QString &caption, QWidget *parent = nullptr);
    QToolBar *bar() const { return m_bar; }

private:
    QToolBar *m_bar;
};

/// Screen tips of chosen ribbon buttons and menu entries: the action's caption as header, the hint
/// it carries (if any) below it, and for some a footer band that points to the help key.
class TfyScreenTips : public QObject
{
    Q_OBJECT

public:
    explicit TfyScreenTips(QObject *parent = nullptr);

    /// A button bound to an action (a ribbon item).
    void Attach(QToolButton *button, bool withFooter);
    /// An action wherever it appears in the watched menus.
    void Attach(QAction *action, bool withFooter);
    void WatchMenu(QMenu *menu);
    void SetFooter(const QString &footer) { m_footer = footer; }
    const QString &Footer() const { return m_footer; }
    /// The rich text of the action's tip.
    QString TipFor(const QAction *action) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasFooter(const QAction *action) const;

    QString m_footer;
    std::vector<std::pair<const QAction *, bool>> m_actions;
};
