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
};

// The pixel (x, y) as DrawSideView leaves it for this front face, or
// nothing where it paints nothing. Of the writes that overlap there, the
// last one in drawing order is the one described.
std::optional<SideSample> SideViewAt(int x, int y, std::int32_t frontFaceHue);

}  // namespace render
