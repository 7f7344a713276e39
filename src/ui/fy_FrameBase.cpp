/*
 * Implements the frame base. A frame subscribes to application messages when it is built,
 * translates itself once at its loaded step and again on each language change. It can put a costly
 * load off while it lies on a hidden page and catch up when it is shown.
 */
#include "fy_FrameBase.h"

#include "db/fy_GlobalVars.h"
#include "texts/fy_Translator.h"
#include "ui/fy_FormBase.h"
#include "ui/fy_HeaderFit.h"

#include <QAbstractItemView>

TfyFrame::TfyFrame(QWidget *parent, const QString &name)
    : QWidget(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    resize(320, 240);
    m_events = new TfyApplicationEvents(this);
    m_events->setObjectName(QStringLiteral("ae") + objectName());
    connect(m_events, &TfyApplicationEvents::OnAppMsg, this, &TfyFrame::AppMsg);
}

void TfyFrame::Loaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // The name is applied again here, since the object name may have changed after the base
    // constructor ran.
    m_events->setObjectName(QStringLiteral("ae") + objectName());
    const int language = GlobalVarNames().GetIdByName(GUILANG_ID);
    if (language >= 0)
        Translate(0, language);
}

void TfyFrame::AppMsg(TfyAppMsg message, int wParm, int lParm)
{
    if (message == FYM_GUI_LANGUAGE_CHANGED)
        Translate(wParm, lParm);
}

void TfyFrame::Translate(int, int newLanguage)
{
    TranslateComponent(newLanguage, this);
    RewordItemViews(*this);
}

bool LiesOnHiddenPage(const QWidget &widget)
{
    // The walk stops below the window, so a hidden window itself does not count; a frame on a
    // hidden tab page does.
    for (const QWidget *w = &widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

bool TfyFrame::PutOffWhileHidden()
{
    m_putOff = LiesOnHiddenPage(*this);
    return m_putOff;
}

void TfyFrame::CatchUp()
{
    // PutOffWhileHidden asks again, so a frame that is still hidden keeps its load put off.
    if (m_putOff && !PutOffWhileHidden())
        LoadPutOff();
}

void TfyFrame::showEvent(QShowEvent *event)
{
    Loaded();
    CatchUp();
    TfyHeaderFit::InstallAll(*this);
    QWidget::showEvent(event);
}
