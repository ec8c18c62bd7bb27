#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hue.h"
#include "render/side_view.h"
#include "surface.h"

namespace {

using namespace testing_surface;

constexpr std::int32_t kFaces[] = {30, 90, 150, 210, 270, 330};

Painted PaintedFor(std::int32_t face) {
    return PaintedBy([face](render::Surface& surface) { render::DrawSideView(surface, face); });
}

render::PixelBuffer DrawnFor(std::int32_t face) {
    render::PixelBuffer buffer = Filled(0xFFFFFF);
    render::DrawSideView(buffer, face);
    return buffer;
}

TEST(SideView, PaintedSetIsTheSameForEveryFace) {
    const Painted first = PaintedFor(kFaces[0]);
    EXPECT_EQ(first.count, 12918);
    for (std::int32_t face : kFaces) EXPECT_EQ(PaintedFor(face).mask, first.mask) << "face " << face;

    const Bounds bounds = BoundsOf(first);
    EXPECT_EQ(bounds.minX, 288);
    EXPECT_EQ(bounds.maxX, 513);
    EXPECT_EQ(bounds.minY, 96);
    EXPECT_EQ(bounds.maxY, 209);
}

TEST(SideView, RowsAtTheTipsAndTheWidestRing) {
    const Painted painted = PaintedFor(30);
    auto row = [&](int y) {
        std::vector<int> xs;
        for (int x = 0; x < kWidth; ++x)
            if (painted.at(x, y)) xs.push_back(x);
        return xs;
    };
    EXPECT_TRUE(row(95).empty()) << "level 0 paints nothing";
    EXPECT_TRUE(row(210).empty()) << "level 0 paints nothing";
    const std::vector<int> tip{399, 400, 401};
    EXPECT_EQ(row(96), tip) << "level 1: offset 0 on the three faces";
    EXPECT_EQ(row(209), tip) << "level 1: offset 0 on the three faces";
    const std::vector<int> widest = row(152);
    ASSERT_FALSE(widest.empty());
    EXPECT_EQ(widest.front(), 288);
    EXPECT_EQ(widest.back(), 513);
    EXPECT_EQ(widest.size(), 513u - 288u + 1u) << "row 152 has a gap";
}

TEST(SideView, TipsAreGreyForEveryFace) {
    struct Row {
        int y, grey;
    };
    const Painted painted = PaintedFor(30);
    for (std::int32_t face : kFaces) {
        render::PixelBuffer buffer = DrawnFor(face);
        for (const Row row : {Row{209, 2}, Row{208, 4}, Row{207, 6}, Row{96, 252}, Row{97, 250}, Row{98, 248}})
            for (int x = 0; x < kWidth; ++x) {
                if (!painted.at(x, row.y)) continue;
                EXPECT_EQ(At(buffer, x, row.y), (Rgb{row.grey, row.grey, row.grey}))
                    << "face " << face << ", pixel (" << x << ", " << row.y << ")";
            }
    }
}

TEST(SideView, PixelColoursOfTheFirstFace) {
    struct Case {
        int x, y;
        Rgb expected;
        const char* why;
    };
    const Case cases[] = {
        {400, 152, {238, 128, 18}, "level 58, lower cone, written last by the lower cone"},
        {400, 153, {236, 126, 16}, "level 58, upper cone"},
        {457, 152, {255, 253, 2}, "written five times; the front face at level 58 stays"},
        {343, 152, {253, 3, 10}, "written five times; the left-hand face at level 58 stays"},
        {400, 141, {223, 152, 82}, "extended precision: double would give green 153"},
    };
    render::PixelBuffer buffer = DrawnFor(30);
    for (const Case& c : cases) EXPECT_EQ(At(buffer, c.x, c.y), c.expected) << c.why;
}

// Each face shows the 60 degrees of hue around its centre: front at the face
// hue, right-hand 60 above it (wrapping past 360), left-hand 60 below.
TEST(SideView, EachFaceShowsItsHues) {
    struct Span {
        int firstX, lastX, centreOffset;
        const char* face;
    };
    const Span spans[] = {{325, 355, -60, "left-hand"}, {370, 430, 0, "front"}, {445, 475, 60, "right-hand"}};
    for (std::int32_t face : kFaces) {
        render::PixelBuffer buffer = DrawnFor(face);
        for (const int y : {170, 135}) {  // level 40 of the lower and of the upper cone
            for (const Span& span : spans) {
                for (int x = span.firstX; x <= span.lastX; ++x) {
                    const Rgb c = At(buffer, x, y);
                    const double hue = testing_hue::HueOf(c.r, c.g, c.b);
                    EXPECT_LE(testing_hue::AngularDistance(hue, face + span.centreOffset), 32.0)
                        << "face " << face << ", " << span.face << " face, pixel (" << x << ", " << y
                        << ") shows hue " << hue;
                }
            }
        }
    }
}

}  // namespace

namespace {

// The side view's geometry worked out again here, in double precision and
// in the order the drawing writes, from the drawing's own rules: level l,
// offset j, depth Round(l 1.732), the hue atan2(j, r) in degrees plus the
// front face's hue (60 more on the right-hand face, 60 less on the
// left-hand one, each brought back into a turn), L = l / 115 (or 1 - l /
// 115 above), S = sqrt(j j + r r) / 115, the columns 400 + j and 400 +
// Round(j / 2) +- Round(l 84 / 57.5) or Round(l 83.25 / 57.5). Every
// painted pixel's H, L and S, as the renderer reports them, must be these,
// and its colour within a step of an HLS conversion of them: a depth
// factor of 1.730, or a hue mirrored within a face, would not be.
struct Expected {
    double hue = -1, lightness = 0, saturation = 0;
};

TEST(SideView, EveryPixelIsTheGeometryWorkedOutAgain) {
    const double pi = std::acos(-1.0);
    for (const std::int32_t face : kFaces) {
        std::vector<Expected> expected(static_cast<std::size_t>(537 * 300));
        const auto write = [&](int x, int y, double hue, double L, double S) { expected[static_cast<std::size_t>(y * 537 + x)] = {hue, L, S}; };
        for (int l = 0; l <= 58; ++l)
            for (int j = -58; j <= 58; ++j) {
                if (!(-j < l && j < l)) continue;
                const double r = std::nearbyint(l * 1.732);
                const double hue = std::atan2(j, r) * 180 / pi + face;
                const double L = l / 115.0, S = std::sqrt(j * j + r * r) / 115;
                const int K = static_cast<int>(std::nearbyint(j / 2.0));
                double right = hue + 60;
                if (right > 360) right -= 360;
                double left = hue - 60;
                if (left < 0) left += 360;
                const int rightX = 400 + K + static_cast<int>(std::nearbyint(l * 84 / 57.5));
                const int leftX = 400 + K - static_cast<int>(std::nearbyint(l * 83.25 / 57.5));
                write(400 + j, 210 - l, hue, L, S);
                write(400 + j, l + 95, hue, 1 - L, S);
                write(rightX, 210 - l, right, L, S);
                write(rightX, l + 95, right, 1 - L, S);
                write(leftX, 210 - l, left, L, S);
                write(leftX, l + 95, left, 1 - L, S);
            }
        render::PixelBuffer buffer = DrawnFor(face);
        int checked = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 537; ++x) {
                const Expected& e = expected[static_cast<std::size_t>(y * 537 + x)];
                const auto sample = render::SideViewAt(x, y, face);
                ASSERT_EQ(sample.has_value(), e.hue >= 0) << "face " << face << ", pixel (" << x << ", " << y << ")";
                if (!sample) continue;
                ++checked;
                ASSERT_NEAR(sample->hue, e.hue, 1e-9) << "face " << face << ", pixel (" << x << ", " << y << ")";
                ASSERT_NEAR(sample->lightness, e.lightness, 1e-12) << "pixel (" << x << ", " << y << ")";
                ASSERT_NEAR(sample->saturation, e.saturation, 1e-12) << "pixel (" << x << ", " << y << ")";
                // The colour: HLS in double, truncated, within a step of the extended result.
                const double m2 = e.lightness <= 0.5 ? e.lightness * (1 + e.saturation) : e.lightness + e.saturation - e.lightness * e.saturation;
                const double m1 = 2 * e.lightness - m2;
                const auto value = [&](double h) {
                    if (h > 360) h -= 360;
                    if (h < 0) h += 360;
                    if (h < 60) return m1 + (m2 - m1) * h / 60;
                    if (h < 180) return m2;
                    if (h < 240) return m1 + (m2 - m1) * (240 - h) / 60;
                    return m1;
                };
                const double channels[3] = {value(e.hue + 120), value(e.hue), value(e.hue - 120)};
                const Rgb shown = At(buffer, x, y);
                const int bytes[3] = {shown.r, shown.g, shown.b};
                for (int k = 0; k < 3; ++k)
                    ASSERT_LE(std::abs(bytes[k] - static_cast<int>(std::trunc(channels[k] * 255))), 1)
                        << "face " << face << ", pixel (" << x << ", " << y << "), channel " << k;
            }
        EXPECT_EQ(checked, 12918) << "face " << face;
    }
}

}  // namespace
