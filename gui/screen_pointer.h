#pragma once

#include <QPointF>

#include <optional>

class QWidget;

// Where the pointer is over widget, in its own coordinates, to the screen
// pixel. Qt 6.4 on X11 rounds every pointer position to whole layout
// pixels, so that at a scale factor of 2 the right and lower half of a
// bitmap pixel's 2 x 2 block would read as the next pixel; this asks the X
// server instead. Empty where that is not needed (a factor of 1) or not
// possible (not X11).
std::optional<QPointF> PointerOnScreenPixels(const QWidget& widget);
