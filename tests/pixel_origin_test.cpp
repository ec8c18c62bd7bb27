// What the renderers say they wrote at a pixel, against what they did write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "render/plan_view.h"
#include "render/side_view.h"
#include "surface.h"

namespace {

using namespace testing_surface;

constexpr std::int32_t kFaces[] = {30, 90, 150, 210, 270, 330};

render::PixelBuffer Drawn(const std::function<void(render::Surface&)>& draw) {
    render::PixelBuffer buffer = Filled(0xFFFFFF);
    draw(buffer);
    return buffer;
}

TEST(PixelOrigin, PlanViewAnswersForExactlyThePaintedPixels) {
    const auto draw = [](render::Surface& surface) { render::DrawPlanView(surface, kImageHeight); };
    const Painted painted = PaintedBy(draw);
    render::PixelBuffer buffer = Drawn(draw);
    int answered = 0;
    for (int y = -1; y <= kHeight; ++y) {
        for (int x = -1; x <= kWidth; ++x) {
            const auto sample = render::PlanViewAt(x, y, kImageHeight);
            const bool inside = x >= 0 && x < kWidth && y >= 0 && y < kHeight && painted.at(x, y);
            ASSERT_EQ(sample.has_value(), inside) << "(" << x << ", " << y << ")";
            if (!sample) continue;
            ++answered;
            ASSERT_EQ(sample->colour, buffer.Pixel(x, y)) << "(" << x << ", " << y << ")";
            // The point's own polar coordinates, worked out here in doubles.
            const int j = x - 120, i = 152 - y;
            double hue = j == 0 ? (i >= 0 ? 90 : 270) : std::atan2(i, j) * 180 / std::numbers::pi;
            if (hue < 0) hue += 360;
            ASSERT_NEAR(sample->hue, hue, 1e-9) << "(" << x << ", " << y << ")";
            ASSERT_NEAR(sample->saturation, std::hypot(j, i) / 115, 1e-12) << "(" << x << ", " << y << ")";
            ASSERT_EQ(sample->value, 1);
        }
    }
    EXPECT_EQ(answered, 34609);
}

TEST(PixelOrigin, SideViewAnswersWithTheLastWriteForEveryFace) {
    for (const std::int32_t face : kFaces) {
        const auto draw = [face](render::Surface& surface) { render::DrawSideView(surface, face); };
        const Painted painted = PaintedBy(draw);
        render::PixelBuffer buffer = Drawn(draw);
        int answered = 0;
        for (int y = -1; y <= kHeight; ++y) {
            for (int x = -1; x <= kWidth; ++x) {
                const auto sample = render::SideViewAt(x, y, face);
                const bool inside = x >= 0 && x < kWidth && y >= 0 && y < kHeight && painted.at(x, y);
                ASSERT_EQ(sample.has_value(), inside) << "face " << face << " (" << x << ", " << y << ")";
                if (!sample) continue;
                ++answered;
                ASSERT_EQ(sample->colour, buffer.Pixel(x, y)) << "face " << face << " (" << x << ", " << y << ")";
                // Rows 96 to 151 are the upper cone's alone, 154 to 209 the lower's.
                if (y < 152) {
                    ASSERT_EQ(sample->cone, render::Cone::Upper) << y;
                }
                if (y > 153) {
                    ASSERT_EQ(sample->cone, render::Cone::Lower) << y;
                }
                const double L = sample->cone == render::Cone::Lower ? (210 - y) / 115.0 : 1 - (y - 95) / 115.0;
                ASSERT_NEAR(sample->lightness, L, 1e-12) << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(answered, 12918) << "face " << face;
    }
}

// Pixels written more than once: the answer names the write that stays.
TEST(PixelOrigin, OverlapsNameTheLastWrite) {
    struct Case {
        int x, y;
        render::Cone cone;
        render::Face face;
        const char* why;
    };
    const Case cases[] = {
        {457, 152, render::Cone::Lower, render::Face::Front, "front face, level 58, offset 57, after both cones' right faces"},
        {343, 152, render::Cone::Lower, render::Face::Left, "left face, level 58, offset 54, after the front face"},
        {400, 152, render::Cone::Lower, render::Face::Front, "level 58 of the lower cone after level 57 of the upper"},
        {400, 153, render::Cone::Upper, render::Face::Front, "level 58 of the upper cone after level 57 of the lower"},
    };
    for (const Case& c : cases) {
        const auto sample = render::SideViewAt(c.x, c.y, 30);
        ASSERT_TRUE(sample) << c.why;
        EXPECT_EQ(sample->cone, c.cone) << c.why;
        EXPECT_EQ(sample->face, c.face) << c.why;
    }
}

}  // namespace
