#pragma once

#include <cstdint>
#include <optional>

#include "colour/colour.h"
#include "render/surface.h"

namespace render {

// The HLS double hexcone seen from beside it: the face centred on the hue
// frontFaceHue in front, its two neighbours obliquely to the left and right,
// black at the bottom tip, white at the top. frontFaceHue is read afresh at
// every point. The painted pixels are the same for every face.
void DrawSideView(Surface& surface, const std::int32_t& frontFaceHue);

// The depth of the front face at level l (1 to 58): the second argument of
// the level's arc tangents and the other leg of its roots.
std::int64_t SideViewDepth(int l);

enum class Cone { Lower, Upper };
enum class Face { Left, Front, Right };

// What the side view writes last at one pixel: the arguments it passes to
// the conversion, which cone and face the write belongs to, and the colour.
struct SideSample {
    double hue;
    double lightness;
    double saturation;
    Cone cone;
    Face face;
    colour::TColor colour;
    int l = 0;  // the level of the write that stays
    int j = 0;  // and its offset
};

// One point of the side view as the drawing walks it: level l (1 to 58)
// from the cone's tip, offset j across the face (|j| < l), and which cone
// and face it is drawn on.
struct SidePoint {
    int l;
    int j;
    Cone cone;
    Face face;
};
struct SidePixel {
    int x;
    int y;
};
// Where the drawing writes the point (a later write may cover it).
SidePixel SideViewPixelOf(const SidePoint& point);
// The hue the drawing gives the point for this front face, and the
// saturation it gives every face at that level and offset.
double SideViewHueOf(const SidePoint& point, std::int32_t frontFaceHue);
double SideViewSaturationOf(int l, int j);

// The pixel (x, y) as DrawSideView leaves it for this front face, or
// nothing where it paints nothing. Of the writes that overlap there, the
// last one in drawing order is the one described.
std::optional<SideSample> SideViewAt(int x, int y, std::int32_t frontFaceHue);

}  // namespace render
