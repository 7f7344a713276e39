#pragma once

#include <QIcon>

/// An icon of the freedesktop icon theme by name, drawn centred on square canvases; the style's
/// standard pixmap `fallback` (a QStyle::StandardPixmap, -1 for none) stands in for a name the
/// theme lacks. The theme is read when the icon is first drawn.
QIcon ThemeIcon(const char *name, int fallback = -1);
