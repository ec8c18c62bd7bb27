#pragma once

#include <QWidget>

#include <initializer_list>

// Moves window (a top-level window about to show) beside owner, never over
// it where the screen has room: to its right, else to its left, else below
// it, each at the owner's top or lower down, keeping clear of the other
// windows named (those of them shown); else wherever the screen's corner
// leaves most of the owner in view.
void PlaceBeside(QWidget& window, const QWidget& owner, std::initializer_list<const QWidget*> others = {});
