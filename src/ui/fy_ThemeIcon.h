#pragma once

#include <QIcon>

/// An icon of the freedesktop icon theme by name, on square canvases of 16, 24 and 32 pixels; the
/// style's standard pixmap `fallback` (a QStyle::StandardPixmap, -1 for none) stands in for a name
/// the theme lacks.
QIcon ThemeIcon(const char *name, int fallback = -1);
