#include "render/side_view.h"

#include <array>
#include <cmath>

#include "colour/hls.h"
#include "extended/extended.h"
#include "angles.h"  // private to the renderers

namespace render {

namespace {

using extended::Extended;

constexpr int kFrontX = 400;
constexpr int kLowerTipY = 210;
constexpr int kUpperTipY = 95;
constexpr int kWidestLevel = 58;

// What depends on the level alone.
struct Level {
    std::int64_t r;  // depth of the front face
    double lowerL;
    double upperL;
    int lowerY;
    int upperY;
    // The oblique faces stand out by different factors, 84 to the right and
    // 83.25 to the left, each rounded after the division.
    std::int64_t rightShift;
    std::int64_t leftShift;
};

// 1.732 as the extended real nearest it: the quotient of two exact
// integers, correctly rounded, is what a long double literal gives.
const Extended kDepthFactor = Extended(1732) / Extended(1000);
const Extended kLeftFactor = 83.25;  // exact in binary
const Extended kShiftDivisor = 57.5;

Level LevelAt(int l) {
    const Extended L = Extended(l) / 115;
    return {SideViewDepth(l),
            static_cast<double>(L),
            static_cast<double>(1 - L),
            kLowerTipY - l,
            l + kUpperTipY,
            extended::Round(Extended(l * 84) / kShiftDivisor),
            extended::Round(Extended(l) * kLeftFactor / kShiftDivisor)};
}

bool OnFrontFace(int l, int j) { return -j < l && j < l; }

Extended AngleAt(int j, std::int64_t r) { return Degrees(extended::Atan2(Extended(j), Extended(r))); }

double SaturationAt(int j, std::int64_t r) {
    return static_cast<double>(extended::Sqrt(Extended(j * j + r * r)) / 115);  // squares summed as integers
}

// The hues of the three faces at one point. The left-hand hue's test for
// "above 360" is kept although it cannot hold for the hues drawn.
struct Hues {
    Extended front;
    Extended right;
    Extended left;
};

Hues HuesAt(Extended angle, std::int32_t frontFaceHue) {
    const Extended hue = angle + frontFaceHue;
    Extended rightHue = hue + 60;
    if (rightHue > 360) rightHue -= 360;
    Extended leftHue = hue - 60;
    if (leftHue > 360) leftHue -= 360;
    if (leftHue < 0) leftHue += 360;
    return {hue, rightHue, leftHue};
}

// Seen obliquely, the neighbouring faces show half the offset.
std::int64_t HalfOffset(int j) { return extended::Round(Extended(j) / 2); }
int RightX(const Level& level, std::int64_t K) { return static_cast<int>(kFrontX + K + level.rightShift); }
int LeftX(const Level& level, std::int64_t K) { return static_cast<int>(kFrontX + K - level.leftShift); }

colour::TColor ColourOf(Extended hue, double L, double S) {
    colour::TColor colour;
    colour::HlsToRgb(static_cast<double>(hue), L, S, colour);
    return colour;
}

}  // namespace

std::int64_t SideViewDepth(int l) { return extended::Round(l * kDepthFactor); }

SidePixel SideViewPixelOf(const SidePoint& point) {
    const Level level = LevelAt(point.l);
    const std::int64_t K = HalfOffset(point.j);
    const int x = point.face == Face::Left ? LeftX(level, K) : point.face == Face::Right ? RightX(level, K) : kFrontX + point.j;
    return {x, point.cone == Cone::Lower ? level.lowerY : level.upperY};
}

double SideViewHueOf(const SidePoint& point, std::int32_t frontFaceHue) {
    const Hues hues = HuesAt(AngleAt(point.j, SideViewDepth(point.l)), frontFaceHue);
    return static_cast<double>(point.face == Face::Left ? hues.left : point.face == Face::Right ? hues.right : hues.front);
}

double SideViewSaturationOf(int l, int j) { return SaturationAt(j, SideViewDepth(l)); }

void DrawSideView(Surface& surface, const std::int32_t& frontFaceHue) {
    // Level by level from the tips outwards, offsets left to right, and the
    // six pixels of a point in a fixed order: neighbouring offsets and the two
    // cones overlap, and the last write to a pixel is the one that stays.
    // Per offset from 0 to l - 1, the degrees and, for each cone, what the
    // conversion works out from lightness and saturation: the arc tangent is
    // odd in its first argument, bit for bit, and the root depends on |j|,
    // so the offsets -j and j share them, and so do the three faces.
    std::array<Extended, kWidestLevel> angles;
    std::array<colour::HlsLightness, kWidestLevel> lower;
    std::array<colour::HlsLightness, kWidestLevel> upper;
    for (int l = 0; l <= kWidestLevel; ++l) {
        const Level level = LevelAt(l);
        // The level's arc tangents and square roots first, back to back:
        // long-latency instructions overlap far better than when each waits
        // on the previous conversion. The points are then painted in order.
        for (int j = 0; j < l; ++j) {
            angles[j] = AngleAt(j, level.r);
            const double S = SaturationAt(j, level.r);
            lower[j] = colour::PrepareHls(level.lowerL, S);
            upper[j] = colour::PrepareHls(level.upperL, S);
        }
        for (int j = -kWidestLevel; j <= kWidestLevel; ++j) {
            if (!OnFrontFace(l, j)) continue;
            const int offset = j < 0 ? -j : j;
            const Hues hues = HuesAt(j < 0 ? -angles[offset] : angles[offset], frontFaceHue);
            const colour::HlsLightness& below = lower[offset];
            const colour::HlsLightness& above = upper[offset];
            const auto paint = [&](int x, Extended hue) {  // lower cone, then upper
                colour::TColor lowerColour;
                colour::TColor upperColour;
                colour::HlsToRgb(static_cast<double>(hue), below, above, lowerColour, upperColour);
                surface.SetPixel(x, level.lowerY, lowerColour);
                surface.SetPixel(x, level.upperY, upperColour);
            };
            paint(kFrontX + j, hues.front);
            const std::int64_t K = HalfOffset(j);
            paint(RightX(level, K), hues.right);
            paint(LeftX(level, K), hues.left);
        }
    }
}

std::optional<SideSample> SideViewAt(int x, int y, std::int32_t frontFaceHue) {
    // A row belongs to one level of each cone, and the levels differ; the
    // higher level is drawn later. Within a level, the last write is the one
    // with the greatest offset and, at one point, the left-hand face before
    // the right-hand face before the front face.
    struct Candidate {
        int l;
        Cone cone;
    };
    Candidate candidates[] = {{kLowerTipY - y, Cone::Lower}, {y - kUpperTipY, Cone::Upper}};
    if (candidates[1].l > candidates[0].l) std::swap(candidates[0], candidates[1]);
    for (const Candidate& candidate : candidates) {
        const int l = candidate.l;
        if (l < 1 || l > kWidestLevel) continue;
        const Level level = LevelAt(l);
        for (int j = l - 1; OnFrontFace(l, j); --j) {
            const std::int64_t K = HalfOffset(j);
            Face face;
            if (LeftX(level, K) == x)
                face = Face::Left;
            else if (RightX(level, K) == x)
                face = Face::Right;
            else if (kFrontX + j == x)
                face = Face::Front;
            else
                continue;
            const Hues hues = HuesAt(AngleAt(j, level.r), frontFaceHue);
            const Extended hue = face == Face::Left ? hues.left : face == Face::Right ? hues.right : hues.front;
            const double L = candidate.cone == Cone::Lower ? level.lowerL : level.upperL;
            const double S = SaturationAt(j, level.r);
            return SideSample{static_cast<double>(hue), L, S, candidate.cone, face, ColourOf(hue, L, S), l, j};
        }
    }
    return std::nullopt;
}

}  // namespace render
