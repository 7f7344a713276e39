#pragma once

#include <QFrame>
#include <QLabel>

class QAction;
class QToolBar;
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
