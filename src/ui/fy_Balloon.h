#pragma once

#include <QString>

class QWidget;

/// The balloon hint of an input error: the field gets the focus and a tool-tip style popup with a
/// bold header and the text appears just below it.
namespace TfyBalloon {
constexpr int kDefaultDuration = 5000; // ms

void show(QWidget *field, const QString &header, const QString &text, int durationMs = kDefaultDuration);
} // namespace TfyBalloon
