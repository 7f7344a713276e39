/*
 * Makes a view's selected text keep its normal text colour in both the active and inactive colour
 * groups.
 */
#include "fy_GridLook.h"

#include <QAbstractItemView>
#include <QPalette>

void KeepTextColourInSelection(QAbstractItemView *view)
{
    QPalette palette = view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    view->setPalette(palette);
}
