#pragma once

#include <QByteArray>

// Keeps the window's scale factor a whole number, so that every pixel of a
// bitmap shown unscaled is an exact block of whole screen pixels. Desktops
// at 125 %, 150 % or 175 % give Qt a fractional factor, through the X
// resources' Xft.dpi or through QT_SCREEN_SCALE_FACTORS (and a user may set
// QT_SCALE_FACTOR); each is rounded to the nearest whole number, halves up,
// at least 1: 1.25 becomes 1, 1.5 and 1.75 become 2. Text given in points
// keeps the desktop's size, since Qt's font resolution follows the factor
// that remains. Must run before the application object is made.
void KeepScaleWhole();

// One of those variables' values with each factor rounded: "1.5" gives "2",
// "DP-1=1.25;HDMI-1=1.75" gives "DP-1=1;HDMI-1=2". What is no number stays.
QByteArray RoundedScaleFactors(const QByteArray& factors);
