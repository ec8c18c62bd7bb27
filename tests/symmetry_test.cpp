// The renderers take one arc tangent for the offsets j and -j (or the rows
// i and -i): that relies on the arc tangent being odd in its first
// argument bit for bit, which this checks for every pair the drawing uses,
// on whichever arithmetic the build has.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "extended/extended.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace {

using extended::Extended;

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// The pairs come from the drawing: every painted plan point above the axis
// (whose mirror below is painted too), and every side-view level's offsets
// with the drawing's own depth.
TEST(ArcTangent, IsOddInItsFirstArgumentForTheDrawingsPairs) {
    int pairs = 0;
    for (int y = 0; y < 152; ++y)
        for (int x = 0; x < 537; ++x) {
            const int i = 152 - y, j = x - 120;
            if (j == 0 || !render::PlanViewAt(x, y, 305)) continue;
            ASSERT_TRUE(render::PlanViewAt(x, 152 + i, 305)) << "the mirror of (" << j << ", " << i << ")";
            ASSERT_TRUE(SameBits(extended::Atan2(Extended(-i), Extended(j)), -extended::Atan2(Extended(i), Extended(j))))
                << "atan2(" << -i << ", " << j << ")";
            ++pairs;
        }
    for (int l = 1; l <= 58; ++l) {
        const std::int64_t r = render::SideViewDepth(l);
        for (int j = 1; j < l; ++j) {
            ASSERT_TRUE(SameBits(extended::Atan2(Extended(-j), Extended(r)), -extended::Atan2(Extended(j), Extended(r))))
                << "atan2(" << -j << ", " << r << ")";
            ++pairs;
        }
    }
    // The plan view paints 34,609 points, 201 of them on the vertical axis
    // and 229 on the horizontal one; half the rest lie above it.
    EXPECT_EQ(pairs, (34609 - 201 - 229 + 1) / 2 + 57 * 58 / 2);
}

}  // namespace
