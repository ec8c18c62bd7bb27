#pragma once

#include <QFont>

// The window's font, which every canvas starts with: "MS Sans Serif" at
// 8 points at 96 dpi where it is installed, else the closest sans face that
// the project installs, sized to the same 13-pixel text height.
QFont WindowFont();
