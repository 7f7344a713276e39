#include "fy_WaitCursor.h"

#include "fy_HeapTrim.h"

#include <QCursor>
#include <QGuiApplication>

TfyWaitCursor::TfyWaitCursor()
    : m_active(qGuiApp != nullptr)
{
    if (m_active)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TfyWaitCursor::~TfyWaitCursor()
{
    if (!m_active)
        return;
    QGuiApplication::restoreOverrideCursor();
    if (!QGuiApplication::overrideCursor())
        RequestHeapTrim(); // the long work is over: what it freed goes back
}
