#include <gtest/gtest.h>

#include <cmath>

#include "render/plan_view.h"
#include "surface.h"

namespace {

using namespace testing_surface;

void Draw(render::Surface& surface) { render::DrawPlanView(surface, kImageHeight); }

TEST(PlanView, PaintsTheHexagonAndNothingElse) {
    const Painted painted = PaintedBy(Draw);
    EXPECT_EQ(painted.count, 34609);
    const Bounds bounds = BoundsOf(painted);
    EXPECT_EQ(bounds.minX, 6);
    EXPECT_EQ(bounds.maxX, 234);
    EXPECT_EQ(bounds.minY, 52);
    EXPECT_EQ(bounds.maxY, 252);
    // Every row is one unbroken span; the top and bottom rows run 63 to 177
    // and the middle row 6 to 234.
    for (int y = 52; y <= 252; ++y) {
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < kWidth; ++x)
            if (painted.at(x, y)) {
                if (first < 0) first = x;
                last = x;
                ++count;
            }
        EXPECT_EQ(count, last - first + 1) << "row " << y << " has a gap";
        if (y == 52 || y == 252) {
            EXPECT_EQ(first, 63) << "row " << y;
            EXPECT_EQ(last, 177) << "row " << y;
        }
        if (y == 152) {
            EXPECT_EQ(first, 6);
            EXPECT_EQ(last, 234);
        }
    }
    struct Point {
        int j, i;
    };
    // Points exactly on the rhombus are outside the strict inequalities.
    for (const Point p : {Point{69, 80}, Point{-69, 80}, Point{69, -80}, Point{-69, -80}, Point{92, 40},
                          Point{-92, 40}, Point{92, -40}, Point{-92, -40}, Point{115, 0}, Point{-115, 0}})
        EXPECT_FALSE(painted.at(p.j + 120, 152 - p.i)) << "boundary point (" << p.j << ", " << p.i << ")";
}

TEST(PlanView, PixelColours) {
    struct Case {
        int x, y;
        Rgb expected;
        const char* why;
    };
    const Case cases[] = {
        {120, 152, {255, 255, 255}, "the centre is white"},
        {234, 152, {255, 2, 2}, "next to the right corner"},
        {6, 152, {2, 255, 255}, "next to the left corner"},
        {120, 52, {144, 255, 33}, "top middle"},
        {120, 252, {144, 33, 255}, "bottom middle"},
        {177, 52, {253, 255, 0}, "top right corner, S above 1"},
        {63, 52, {1, 255, 0}, "top left corner, S above 1"},
        {177, 252, {253, 0, 255}, "bottom right corner, S above 1"},
        {63, 252, {1, 0, 255}, "bottom left corner, S above 1"},
        {166, 152, {255, 152, 152}, "extended precision: double would give 153"},
        {120, 60, {152, 255, 50}, "extended precision: double would give 153"},
    };
    render::PixelBuffer buffer = Filled(0xFFFFFF);
    Draw(buffer);
    for (const Case& c : cases) EXPECT_EQ(At(buffer, c.x, c.y), c.expected) << c.why;
}

TEST(PlanView, CentreFollowsTheImageHeight) {
    render::PixelBuffer buffer = Filled(0x000000);
    render::DrawPlanView(buffer, 201);  // centre row 100
    EXPECT_EQ(At(buffer, 120, 100), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(buffer, 120, 0), (Rgb{144, 255, 33}));
}

}  // namespace

// What the solids' explanation says of the plan view's edge: at hue 15
// degrees its outermost painted pixel is (219, 125), j 99 and i 27 from the
// centre, S sqrt(99 * 99 + 27 * 27) / 115 = 0.8923; the next one out is
// not painted. (The true edge there is at 99.59 / cos 15 degrees = 103.1
// from the centre, S 0.897.)
TEST(PlanView, TheEdgeAtHue15HasS089) {
    const auto edge = render::PlanViewAt(219, 125, 305);
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(edge->saturation, std::sqrt(99.0 * 99 + 27 * 27) / 115, 1e-15);
    EXPECT_NEAR(edge->hue, 15.255, 0.001);
    EXPECT_FALSE(render::PlanViewAt(220, 125, 305).has_value());
}
