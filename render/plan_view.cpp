#include "render/plan_view.h"

#include <cmath>
#include <cstdint>

#include "colour/hsv.h"
#include "render/angles.h"

namespace render {

namespace {

// Strictly inside the rhombus |j| / 115 + |i| / 200 < 1; each bound is
// formed at extended precision in exactly this shape, which decides the
// points that lie on the boundary (they are not painted).
bool InsideHexagon(int i, int j) {
    const long double jr = static_cast<long double>(j) / 115;
    return i < (jr + 1) * 200 && i < (1 - jr) * 200 && i > (-1 - jr) * 200 && i > (jr - 1) * 200;
}

long double HueAt(int i, int j) {
    long double hue;
    if (j == 0)
        hue = i >= 0 ? 90 : 270;
    else
        hue = Degrees(std::atan2(static_cast<long double>(i), static_cast<long double>(j)));
    if (hue < 0) hue += 360;
    return hue;
}

}  // namespace

void DrawPlanView(TCanvas& canvas, int imageHeight) {
    const int cy = imageHeight / 2;  // truncates, as the layout's 305 / 2 = 152 wants
    // Bottom row first, left to right: the order in which pixels are written.
    for (int i = -100; i <= 100; ++i) {
        for (int j = -115; j <= 115; ++j) {
            if (!InsideHexagon(i, j)) continue;
            const long double hue = HueAt(i, j);
            const long double S = std::sqrt(static_cast<long double>(j * j + i * i)) / 115;
            std::uint8_t R;
            std::uint8_t G;
            std::uint8_t B;
            colour::HsvToRgb(static_cast<double>(hue), static_cast<double>(S), 1, R, G, B);
            canvas.SetPixel(j + 120, cy - i, colour::PackRgb(R, G, B));
        }
    }
}

}  // namespace render
