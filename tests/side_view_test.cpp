#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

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
