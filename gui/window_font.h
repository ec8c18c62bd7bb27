#pragma once

#include <QFont>

// The window's font, which every canvas starts with: "MS Sans Serif" at
// 8 points at 96 dpi where it is installed, else DejaVu Sans (which the
// project installs) at the same 13-pixel text height.
QFont WindowFont();
