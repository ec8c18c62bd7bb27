#pragma once

#include <optional>

#include "colour/colour.h"
#include "render/surface.h"

namespace render {

// The HSV hexcone seen from above at full value: hue around the centre,
// saturation outwards, white in the middle. Centred at x = 120 and at half
// the image control's height; pixels outside the hexagon are left alone.
void DrawPlanView(Surface& surface, int imageHeight);

// What the plan view writes at one pixel: the arguments it passes to the
// conversion and the colour that comes back.
struct PlanSample {
    double hue;
    double saturation;
    double value;
    colour::TColor colour;
    int i = 0;  // the plan point: upwards from the centre
    int j = 0;  // and to the right
};

// The pixel (x, y) as DrawPlanView paints it, or nothing where it paints
// nothing. The same arithmetic as the drawing, one point of it.
std::optional<PlanSample> PlanViewAt(int x, int y, int imageHeight);

}  // namespace render
