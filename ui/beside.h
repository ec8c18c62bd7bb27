#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>

// Moves window (a top-level window about to show) beside owner, never over
// it where the screen has room: to its right, else to its left, else below
// it, each at the owner's top or lower down, keeping clear of the other
// windows named (those of them shown). Where the screen has no room for it
// at its size, it takes the largest strip beside, above or below the owner
// that holds it at its smallest (made smaller for it), first calling
// shrinking (where the window can arrange itself to be smaller); where
// none is clear of the whole owner, one clear of the owner's picture (its
// drawing area), covering its buttons rather than what it shows; else
// wherever the screen's corner leaves most of the owner in view. True
// where it stands clear of the owner's picture and the others.
bool PlaceBeside(QWidget& window, const QWidget& owner, std::initializer_list<const QWidget*> others = {},
                 const std::function<void()>& shrinking = {});
