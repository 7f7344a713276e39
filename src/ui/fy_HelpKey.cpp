/*
 * F1 help for the whole application. HelpContextOf walks from a control up through its parents and
 * takes the first "helpContext" property above the main topic. TfyHelpKey installs itself as an
 * event filter on the application, so it sees plain F1 presses in every widget, and opens the
 * topic of the focused control.
 */
#include "fy_HelpKey.h"

#include "frm_Help.h"
#include "frm_Message.h"

#include <QApplication>
#include <QKeyEvent>

int HelpContextOf(const QWidget *control, int mainContext)
{
    // The window counts as well, since the loop ends only when parentWidget() is null. An unset
    // property reads as 0. Example: the control has none, its window has 1012 and the main topic
    // is 1001, which gives 1012.
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const int context = w->property("helpContext").toInt();
        if (context > mainContext)
            return context;
    }
    return mainContext;
}

TfyHelpKey::TfyHelpKey(int mainContext, QObject *parent)
    : QObject(parent)
    , m_mainContext(mainContext)
{
    qApp->installEventFilter(this);
}

TfyHelpKey::~TfyHelpKey()
{
    qApp->removeEventFilter(this);
}

bool TfyHelpKey::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on qApp, the filter also sees events for objects that are not widgets; those are
    // passed on untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // Taken at its first delivery, so that a key passed on to the parents opens help once.
    QWidget *control = QApplication::focusWidget();
    if (!control)
        control = static_cast<QWidget *>(watched);
    // F1 is swallowed even when auto-repeated or pressed inside the help window, so holding it
    // opens help only once.
    if (!key->isAutoRepeat() && !qobject_cast<TfrmHelp *>(control->window()))
        ShowHelpTopic(HelpContextOf(control, m_mainContext));
    return true;
}
