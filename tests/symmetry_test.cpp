// The renderers take one arc tangent for the offsets j and -j (or the rows
// i and -i): that relies on the arc tangent being odd in its first
// argument bit for bit, which this checks for every pair the drawing uses,
// on whichever arithmetic the build has.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "extended/extended.h"

namespace {

using extended::Extended;

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(ArcTangent, IsOddInItsFirstArgumentForTheDrawingsPairs) {
    int pairs = 0;
    for (int i = 1; i <= 100; ++i)
        for (int j = -115; j <= 115; ++j) {
            if (j == 0) continue;
            ASSERT_TRUE(SameBits(extended::Atan2(Extended(-i), Extended(j)), -extended::Atan2(Extended(i), Extended(j))))
                << "atan2(" << -i << ", " << j << ")";
            ++pairs;
        }
    for (int l = 1; l <= 58; ++l) {
        const std::int64_t r = extended::Round(l * (Extended(1732) / 1000));
        for (int j = 1; j < l; ++j) {
            ASSERT_TRUE(SameBits(extended::Atan2(Extended(-j), Extended(r)), -extended::Atan2(Extended(j), Extended(r))))
                << "atan2(" << -j << ", " << r << ")";
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 100 * 230 + 57 * 58 / 2);
}

}  // namespace
