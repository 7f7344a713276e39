#include "fy_WaitCursor.h"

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
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}
