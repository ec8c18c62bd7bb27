#include "render/side_view.h"

#include <array>
#include <cmath>

#include "colour/extended.h"
#include "colour/hls.h"
#include "render/angles.h"

namespace render {

namespace {

constexpr int kFrontX = 400;
constexpr int kLowerTipY = 210;
constexpr int kUpperTipY = 95;

// The conversion takes its arguments at double precision; rounding them
// here keeps the extended values off the call path.
void Paint(TCanvas& canvas, double hue, double L, double S, int x, int y) {
    colour::TColor colour;
    colour::HlsToRgb(hue, L, S, colour);
    canvas.SetPixel(x, y, colour);
}

}  // namespace

void DrawSideView(TCanvas& canvas, const std::int32_t& frontFaceHue) {
    // Level by level from the tips outwards, offsets left to right, and the
    // six pixels of a point in a fixed order: neighbouring offsets and the two
    // cones overlap, and the last write to a pixel is the one that stays.
    std::array<long double, 117> angles;  // degrees, per offset of a level
    std::array<double, 117> saturations;
    for (int l = 0; l <= 58; ++l) {
        // What depends on the level alone.
        const std::int64_t r = colour::Round(l * 1.732L);  // depth of the front face
        const long double L = static_cast<long double>(l) / 115;
        const auto lowerL = static_cast<double>(L);
        const auto upperL = static_cast<double>(1 - L);
        const int lowerY = kLowerTipY - l;
        const int upperY = l + kUpperTipY;
        // The oblique faces stand out by different factors, 84 to the right
        // and 83.25 to the left, each rounded after the division.
        const std::int64_t rightShift = colour::Round(static_cast<long double>(l * 84) / 57.5L);
        const std::int64_t leftShift = colour::Round(static_cast<long double>(l) * 83.25L / 57.5L);

        // The level's arc tangents and square roots first, back to back, as
        // in the plan view; the points are then painted in order.
        for (int j = -58; j <= 58; ++j) {
            if (!(-j < l && j < l)) continue;
            angles[j + 58] = Degrees(std::atan2(static_cast<long double>(j), static_cast<long double>(r)));
            saturations[j + 58] = static_cast<double>(std::sqrt(static_cast<long double>(j * j + r * r)) / 115);
        }
        for (int j = -58; j <= 58; ++j) {
            if (!(-j < l && j < l)) continue;
            const long double hue = angles[j + 58] + frontFaceHue;
            const double saturation = saturations[j + 58];

            Paint(canvas, static_cast<double>(hue), lowerL, saturation, kFrontX + j, lowerY);
            Paint(canvas, static_cast<double>(hue), upperL, saturation, kFrontX + j, upperY);

            // Seen obliquely, the neighbouring faces show half the offset.
            const std::int64_t K = colour::Round(static_cast<long double>(j) / 2);

            long double rightHue = hue + 60;
            if (rightHue > 360) rightHue -= 360;
            const int rightX = static_cast<int>(kFrontX + K + rightShift);
            Paint(canvas, static_cast<double>(rightHue), lowerL, saturation, rightX, lowerY);
            Paint(canvas, static_cast<double>(rightHue), upperL, saturation, rightX, upperY);

            long double leftHue = hue - 60;
            if (leftHue > 360) leftHue -= 360;
            if (leftHue < 0) leftHue += 360;
            const int leftX = static_cast<int>(kFrontX + K - leftShift);
            Paint(canvas, static_cast<double>(leftHue), lowerL, saturation, leftX, lowerY);
            Paint(canvas, static_cast<double>(leftHue), upperL, saturation, leftX, upperY);
        }
    }
}

}  // namespace render
