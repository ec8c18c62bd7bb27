#include "render/side_view.h"

#include <cmath>

#include "colour/extended.h"
#include "colour/hls.h"
#include "render/angles.h"

namespace render {

namespace {

constexpr int kFrontX = 400;
constexpr int kLowerTipY = 210;
constexpr int kUpperTipY = 95;

void Paint(TCanvas& canvas, long double hue, long double L, long double S, int x, int y) {
    colour::TColor colour;
    colour::HlsToRgb(static_cast<double>(hue), static_cast<double>(L), static_cast<double>(S), colour);
    canvas.SetPixel(x, y, colour);
}

}  // namespace

void DrawSideView(TCanvas& canvas, const std::int32_t& frontFaceHue) {
    // Level by level from the tips outwards, offsets left to right, and the
    // six pixels of a point in a fixed order: neighbouring offsets and the two
    // cones overlap, and the last write to a pixel is the one that stays.
    for (int l = 0; l <= 58; ++l) {
        for (int j = -58; j <= 58; ++j) {
            if (!(-j < l && j < l)) continue;
            const std::int64_t r = colour::Round(l * 1.732L);  // depth of the front face
            const long double hue = Degrees(std::atan2(static_cast<long double>(j), static_cast<long double>(r))) +
                                    frontFaceHue;
            const long double L = static_cast<long double>(l) / 115;
            const long double S = std::sqrt(static_cast<long double>(j * j + r * r)) / 115;
            const long double upperL = 1 - L;
            const int lowerY = kLowerTipY - l;
            const int upperY = l + kUpperTipY;

            Paint(canvas, hue, L, S, kFrontX + j, lowerY);
            Paint(canvas, hue, upperL, S, kFrontX + j, upperY);

            // The oblique faces are foreshortened to half the offset. Their
            // factors differ (84 right, 83.25 left) and are rounded after
            // the division.
            const std::int64_t K = colour::Round(static_cast<long double>(j) / 2);
            long double rightHue = hue + 60;
            if (rightHue > 360) rightHue -= 360;
            const int rightX = static_cast<int>(kFrontX + K + colour::Round(static_cast<long double>(l * 84) / 57.5L));
            Paint(canvas, rightHue, L, S, rightX, lowerY);
            Paint(canvas, rightHue, upperL, S, rightX, upperY);

            long double leftHue = hue - 60;
            if (leftHue > 360) leftHue -= 360;
            if (leftHue < 0) leftHue += 360;
            const int leftX = static_cast<int>(kFrontX + K - colour::Round(static_cast<long double>(l) * 83.25L / 57.5L));
            Paint(canvas, leftHue, L, S, leftX, lowerY);
            Paint(canvas, leftHue, upperL, S, leftX, upperY);
        }
    }
}

}  // namespace render
