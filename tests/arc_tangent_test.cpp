// The portable arc tangent against MPFR's correctly rounded one: every
// pair of arguments the drawing takes, then random ones across the range.
// <cstdint> before mpfr.h, which declares its uintmax_t functions after it.
#include <cstdint>

#include <gtest/gtest.h>
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "extended/arc_tangent.h"
#include "long_double_bridge.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace {

using extended::Extended;

// MPFR's result in the extended format's fields by integer code alone:
// r = z 2^e with 2^63 <= |z| < 2^64 at 64 bits of precision. A subnormal
// (already rounded to its place by mpfr_subnormalize) has only zeros below
// its place, so the shift into the field loses nothing.
Extended FromMpfr(const mpfr_t r) {
    if (mpfr_zero_p(r)) return Extended::FromBits(mpfr_signbit(r) ? 0x8000 : 0, 0);
    mpz_t z;
    mpz_init(z);
    const long e = mpfr_get_z_2exp(z, r);
    const bool negative = mpz_sgn(z) < 0;
    std::uint64_t sig = 0;
    mpz_export(&sig, nullptr, -1, sizeof sig, 0, 0, z);  // the magnitude, as one 64-bit word
    mpz_clear(z);
    long field = e + 63 + 16383;
    if (field <= 0) {
        sig >>= 1 - field;
        field = 0;
    }
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), sig);
}

// MPFR's atan2 rounded to 64 bits with the extended format's subnormals.
Extended Reference(Extended y, Extended x) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t my, mx, r;
    mpfr_inits2(64, my, mx, r, static_cast<mpfr_ptr>(nullptr));
    const auto load = [](mpfr_t out, Extended v) {
        const int field = v.SignExponent() & 0x7FFF;
        // uintmax_t: 64 bits everywhere, unlike unsigned long.
        mpfr_set_uj_2exp(out, v.Significand(), (field == 0 ? 1 : field) - 16383 - 63, MPFR_RNDN);
        if (v.IsNegative()) mpfr_neg(out, out, MPFR_RNDN);
    };
    load(my, y);
    load(mx, x);
    const int inexact = mpfr_check_range(r, mpfr_atan2(r, my, mx, MPFR_RNDN), MPFR_RNDN);
    mpfr_subnormalize(r, inexact, MPFR_RNDN);
    const Extended value = FromMpfr(r);
    mpfr_clears(my, mx, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return value;
}

bool Same(Extended a, Extended b) { return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand(); }

struct Pair {
    Extended y, x;
};

// Taken from the drawing: every painted plan point off the vertical axis,
// and every offset of every side-view level with the drawing's own depth.
std::vector<Pair> DrawingPairs() {
    std::vector<Pair> pairs;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 537; ++x) {
            const int i = 152 - y, j = x - 120;
            if (j != 0 && render::PlanViewAt(x, y, 305)) pairs.push_back({i, j});
        }
    for (int l = 1; l <= 58; ++l) {
        const std::int64_t r = render::SideViewDepth(l);
        for (int j = 1 - l; j < l; ++j) pairs.push_back({j, static_cast<long long>(r)});
    }
    return pairs;
}

// Where the x87's own arc tangent differs from the correctly rounded one.
int X87Differences(const std::vector<Pair>& pairs) {
    int differ = 0;
    if constexpr (testing_bridge::kLongDoubleIsX87)
        for (const Pair& p : pairs) {
            const long double x87 = std::atan2(testing_bridge::ToLongDouble(p.y), testing_bridge::ToLongDouble(p.x));
            differ += !Same(testing_bridge::ToExtended(x87), Reference(p.y, p.x));
        }
    return differ;
}

TEST(PortableArcTangent, CorrectlyRoundedForEveryPairTheDrawingTakes) {
    const std::vector<Pair> pairs = DrawingPairs();
    const std::uint64_t slowBefore = extended::Atan2SlowEvaluations();
    for (const Pair& p : pairs) {
        const Extended got = extended::Atan2(p.y, p.x);
        ASSERT_TRUE(Same(got, Reference(p.y, p.x))) << static_cast<double>(p.y) << ", " << static_cast<double>(p.x);
    }
    const std::uint64_t slow = extended::Atan2SlowEvaluations() - slowBefore;
    std::printf("%zu drawing pairs; %llu needed MPFR; the x87 differs from the correctly rounded result in %d\n",
                pairs.size(), static_cast<unsigned long long>(slow), X87Differences(pairs));
    // The web edition has no MPFR: every pair the drawing or the readout
    // takes (these, which include both signs of every offset) must be
    // settled by the fast evaluation.
    EXPECT_EQ(slow, 0u) << "a drawing pair needs MPFR, which the build without it cannot answer";
}

TEST(PortableArcTangent, CorrectlyRoundedForRandomArguments) {
    std::mt19937_64 random(20261216);
    const auto value = [&](int exponentSpread) {
        const int exponent = 0x3FFF + static_cast<int>(random() % (2 * exponentSpread + 1)) - exponentSpread;
        const std::uint16_t se = static_cast<std::uint16_t>(std::clamp(exponent, 1, 0x7FFE) | (random() % 2 ? 0x8000 : 0));
        return Extended::FromBits(se, random() | Extended::kIntegerBit);
    };
    std::vector<Pair> pairs;
    for (int k = 0; k < 200000; ++k) {
        const int spread = k % 10 == 0 ? 16000 : k % 10 == 1 ? 600 : 40;  // mostly near each other
        pairs.push_back({value(spread), value(spread)});
    }
    // Subnormals, and both arguments tiny.
    for (int k = 0; k < 2000; ++k)
        pairs.push_back({Extended::FromBits(0, random() >> 1), Extended::FromBits(k % 2 ? 0x8001 : 1, random() | Extended::kIntegerBit)});
    int slow = 0;
    const std::uint64_t slowBefore = extended::Atan2SlowEvaluations();
    for (const Pair& p : pairs) {
        const Extended got = extended::Atan2(p.y, p.x);
        const Extended want = Reference(p.y, p.x);
        ASSERT_TRUE(Same(got, want)) << "atan2(" << static_cast<double>(p.y) << ", " << static_cast<double>(p.x) << ")";
    }
    slow = static_cast<int>(extended::Atan2SlowEvaluations() - slowBefore);
    std::printf("%zu random pairs; %d needed MPFR\n", pairs.size(), slow);
}

// Integer arguments take their own reduction: magnitudes up to and just
// past its limit of 2^40, and ratios at and beside the steps k / 64, where
// the reduced ratio is zero or tiny.
TEST(PortableArcTangent, CorrectlyRoundedForIntegerArguments) {
    std::mt19937_64 random(20261218);
    const auto integer = [&] {
        const auto magnitude = static_cast<long long>((random() >> (64 - 41)) >> (random() % 41));
        return magnitude == 0 ? 1LL : magnitude;
    };
    std::vector<Pair> pairs;
    for (int k = 0; k < 100000; ++k) {
        const long long y = integer(), x = integer();
        pairs.push_back({random() % 2 ? y : -y, random() % 2 ? x : -x});
    }
    const long long limit = 1LL << 40;
    for (const long long big : {limit - 1, limit, limit + 1, 3 * limit - 1})
        for (const long long small : {1LL, 7LL, limit - 3})
            for (const auto& [y, x] : {std::pair{big, small}, std::pair{small, big}, std::pair{big, big - 1}}) pairs.push_back({y, x});
    for (long long step = 0; step <= 64; ++step)
        for (const long long scale : {1LL, 3LL, 1000003LL, (limit - 1) / 64})
            for (const long long nudge : {-1LL, 0LL, 1LL}) {
                const long long y = step * scale + nudge, x = 64 * scale;
                if (y > 0) pairs.push_back({y, x});
                if (y > 0) pairs.push_back({x, -y});
            }
    for (const Pair& p : pairs) {
        const Extended got = extended::Atan2(p.y, p.x);
        ASSERT_TRUE(Same(got, Reference(p.y, p.x))) << "atan2(" << static_cast<double>(p.y) << ", " << static_cast<double>(p.x) << ")";
    }
}

TEST(PortableArcTangent, ZerosInfinitiesAndNaN) {
    const Extended inf = Extended::FromBits(0x7FFF, Extended::kIntegerBit);
    const Extended pi = extended::kPi;
    struct Case {
        Extended y, x;
        Extended expected;
        const char* why;
    };
    const Case cases[] = {
        {0, 1, 0, "+0 over a positive x"},
        {-Extended(0), 1, -Extended(0), "-0 over a positive x keeps its sign"},
        {0, -1, pi, "+0 over a negative x is pi"},
        {-Extended(0), -1, -pi, "-0 over a negative x is -pi"},
        {0, -Extended(0), pi, "+0 over -0 is pi"},
        {1, 0, Reference(1, 0), "straight up"},
        {inf, 5, Reference(1, 0), "infinity over a finite x is pi/2"},
        {5, -inf, pi, "a finite y over minus infinity is pi"},
        {-5, inf, -Extended(0), "a negative y over infinity is -0"},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(extended::Atan2(c.y, c.x), c.expected)) << c.why;
    EXPECT_TRUE(extended::Atan2(Extended::FromBits(0x7FFF, 0xC000000000000001u), 1).IsNaN());
}

}  // namespace
