#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "extended/extended.h"
#include "long_double_bridge.h"

namespace {

using testing_bridge::ToExtended;

std::int64_t Round(long double x) { return extended::Round(ToExtended(x)); }
std::int64_t Trunc(long double x) { return extended::Trunc(ToExtended(x)); }

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTwo62 = std::int64_t{1} << 62;
constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct Case {
    long double x;
    std::int64_t round;
    std::int64_t trunc;
    const char* why;
};

TEST(ExtendedIntegers, TableOfCases) {
    if (!testing_bridge::kLongDoubleIsX87) GTEST_SKIP() << "the cases are written as x87 long doubles";
    const Case cases[] = {
        {0.5L, 0, 0, "a half rounds to the even neighbour"},
        {1.5L, 2, 1, "ties go to even, upwards here"},
        {2.5L, 2, 2, "ties go to even, downwards here"},
        {-0.5L, 0, 0, "negative ties to even"},
        {-1.5L, -2, -1, "truncation goes toward zero, rounding to even"},
        {-0.23L, 0, 0, "a slightly negative channel truncates to 0, not -1"},
        {127.5L, 128, 127, "the 255 * 0.5 channel truncates"},
        {152.99999999999999999L, 153, 152, "just below an integer truncates down"},
        {0x1p62L + 0.5L, kTwo62, kTwo62, "a half at the largest magnitude that holds halves"},
        {-0x1p62L - 1.5L, -kTwo62 - 2, -kTwo62 - 1, "negative, at the same magnitude"},
        {0x1p63L - 1, kMax, kMax, "the largest int64 converts exactly"},
        {0x1p63L, kMax, kMax, "beyond the 64-bit range saturates"},
        {-0x1p63L, kMin, kMin, "the most negative int64 itself"},
        {-0x1p64L, kMin, kMin, "below the 64-bit range saturates"},
        {kInf, kMax, kMax, "infinity saturates"},
        {-kInf, kMin, kMin, "minus infinity saturates"},
        {std::numeric_limits<long double>::quiet_NaN(), 0, 0, "NaN gives 0"},
        {std::numeric_limits<long double>::denorm_min(), 0, 0, "the smallest subnormal"},
        {-0.0L, 0, 0, "negative zero"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << c.why;
        EXPECT_EQ(Trunc(c.x), c.trunc) << c.why;
    }
}

// The compiler's own conversion (through the control word) and the C
// library's rounding are independent of the biased-addition path.
TEST(ExtendedIntegers, AgreesWithTheLibraryAcrossTheRange) {
    if (!testing_bridge::kLongDoubleIsX87) GTEST_SKIP() << "the reference is the x87 long double";
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<long double> exponent(-20, 62);
    std::uniform_real_distribution<long double> unit(-1, 1);
    for (int k = 0; k < 1'000'000; ++k) {
        long double x = unit(random) * std::exp2(exponent(random));
        if (k % 4 == 0) x = std::nearbyint(x * 2) / 2;  // plenty of exact halves
        ASSERT_EQ(Trunc(x), static_cast<std::int64_t>(x)) << static_cast<double>(x);
        ASSERT_EQ(Round(x), static_cast<std::int64_t>(std::nearbyint(x))) << static_cast<double>(x);
    }
}

// The channel byte against the x87's own product and truncation: every
// 8-bit boundary k / 255 and its neighbours a few units in the last place
// away (where the rounding of x * 255 decides the byte), the ends of the
// channel range, values outside it, and random reals.
std::uint8_t X87ChannelByte(long double x) {
    const long double product = x * 255;
    std::int64_t n;
    if (std::isnan(product)) n = 0;
    else if (product >= 0x1p63L) n = kMax;
    else if (product < -0x1p63L) n = kMin;
    else n = static_cast<std::int64_t>(product);
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(n) & 0xFF);
}

TEST(ExtendedIntegers, ChannelBytes) {
    if (!testing_bridge::kLongDoubleIsX87) GTEST_SKIP() << "the reference is the x87 long double";
    std::vector<long double> values = {0.0L, -0.0L, 1.0L, 0x1p-8L, 0x1p-9L, 2.0L, 0x1.fffffffffffffffep0L, -0.001L,
                                       -1.0L, 3.5L, 1e30L, -1e30L, kInf, -kInf,
                                       std::numeric_limits<long double>::quiet_NaN(),
                                       std::numeric_limits<long double>::denorm_min(),
                                       std::numeric_limits<long double>::max()};
    for (int k = 0; k <= 510; ++k) {
        long double x = static_cast<long double>(k) / 255;
        for (int step = 0; step < 4; ++step) x = std::nextafter(x, -kInf);
        for (int step = 0; step < 9; ++step, x = std::nextafter(x, kInf)) values.push_back(x);
    }
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> unit(-0.1L, 2.1L);
    for (int k = 0; k < 1'000'000; ++k) values.push_back(unit(random));
    for (const long double x : values)
        ASSERT_EQ(extended::ChannelByte(ToExtended(x)), X87ChannelByte(x)) << static_cast<double>(x);
}

// 1 - x against the x87's subtraction: around the bounds of the exact
// range (2^-11 and 1), zeros, negative and large values, subnormals,
// infinities, NaN and random doubles in and below the channel range.
TEST(ExtendedIntegers, OneMinusADouble) {
    if (!testing_bridge::kLongDoubleIsX87) GTEST_SKIP() << "the reference is the x87 long double";
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 0x1p-11, 0x1p-12, 1e300, -1e300, 0x1p-1074, 0x1p-1022,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (const double edge : {0x1p-11, 1.0, 0.5}) {
        double below = edge, above = edge;
        for (int step = 0; step < 200; ++step, below = std::nextafter(below, 0.0), above = std::nextafter(above, 2.0)) {
            values.push_back(below);
            values.push_back(above);
        }
    }
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 1'000'000; ++k) values.push_back(k % 4 == 0 ? unit(random) * 0x1p-10 : unit(random));
    for (const double x : values) {
        const long double got = testing_bridge::ToLongDouble(extended::OneMinus(x));
        const long double want = 1 - static_cast<long double>(x);
        ASSERT_EQ(std::memcmp(&want, &got, 10), 0) << x;  // the 80 bits, NaN's included
    }
}

}  // namespace
