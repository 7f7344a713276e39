#pragma once

#include <QObject>

class QWidget;

/// The topic F1 opens for a control: the "helpContext" of the control or of a widget around it
/// (its window included) where that is above the main topic, the main topic otherwise.
int HelpContextOf(const QWidget *control, int mainContext);

/// Watches every window of the application, modal dialogs included, for F1 and opens help
/// (ShowHelpTopic) for the focused control.
class TfyHelpKey : public QObject
{
    Q_OBJECT

public:
    TfyHelpKey(int mainContext, QObject *parent);
    ~TfyHelpKey() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_mainContext;
};
