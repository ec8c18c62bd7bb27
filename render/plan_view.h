#pragma once

#include "gui/t_canvas.h"

namespace render {

// The HSV hexcone seen from above at full value: hue around the centre,
// saturation outwards, white in the middle. Centred at x = 120 and at half
// the image control's height; pixels outside the hexagon are left alone.
void DrawPlanView(TCanvas& canvas, int imageHeight);

}  // namespace render
