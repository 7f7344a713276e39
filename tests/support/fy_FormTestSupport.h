#pragma once

#include "ui/fy_FormBase.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

/// A window owned by the test rather than freed by its own close.
template <typename T, typename... Args> std::unique_ptr<T> makeForm(Args &&...args)
{
    T *form = TfyForm::Create<T>(std::forward<Args>(args)...);
    form->SetFreeOnClose(false);
    return std::unique_ptr<T>(form);
}

/// Runs fill on the dialog of that class that the next command opens modally; a dialog that fill
/// leaves open is cancelled, so a test never hangs.
template <typename T> void whenDialogOpens(std::function<void(T &)> fill)
{
    QTimer::singleShot(0, [fill = std::move(fill)] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *window = qobject_cast<T *>(modal);
        EXPECT_NE(window, nullptr);
        if (window)
            fill(*window);
        if (modal && modal->isVisible())
            static_cast<QDialog *>(modal)->reject();
    });
}
