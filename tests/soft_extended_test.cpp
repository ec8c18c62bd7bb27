// The software extended format against the x87 itself, bit for bit: a table
// of edge cases for every operation, then a million random operand pairs
// per operation, drawn so that ties, carries into the exponent,
// cancellation, the extreme exponents, subnormals, signed zeros,
// infinities and NaNs all come up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "extended/soft_extended.h"
#include "long_double_bridge.h"
#include "x87_operands.h"

namespace {

using extended::SoftExtended;
using testing_bridge::ToExtended;
using testing_bridge::ToLongDouble;
using x87_operands::Bits;
using x87_operands::EdgeValues;
using x87_operands::Hex;
using x87_operands::Operands;
using x87_operands::Same;

constexpr int kPairs = 1'000'000;

// Pairs one operation in both implementations under a printable name. The first character of the
// name also seeds that operation's random operands, so two entries starting with the same
// character would draw from the same seed.
struct Operation {
    const char* name;
    SoftExtended (*soft)(SoftExtended, SoftExtended);
    long double (*x87)(long double, long double);
};

const Operation kOperations[] = {
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; }, [](long double a, long double b) { return a + b; }},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; }, [](long double a, long double b) { return a - b; }},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; }, [](long double a, long double b) { return a * b; }},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; }, [](long double a, long double b) { return a / b; }},
};

// Operands and results are shown in hexadecimal because a difference in the last bit, in a zero's
// sign or in a NaN's payload can vanish in decimal.
std::string Mismatch(const char* op, SoftExtended a, SoftExtended b, SoftExtended soft, SoftExtended x87) {
    return Hex(a) + " " + op + " " + Hex(b) + ": software " + Hex(soft) + ", x87 " + Hex(x87);
}

class SoftExtendedAgainstX87 : public ::testing::Test {
protected:
    // Skipping here keeps the test body from running. The integer product tests below are plain
    // TESTs, since they need 128-bit integers and no x87.
    void SetUp() override {
        if (!testing_bridge::kLongDoubleIsX87) GTEST_SKIP() << "no x87 here to compare with";
    }
};

// The product written out in 32-bit halves (what wasm32 uses) against the
// compiler's own 128-bit multiplication: carries out of every partial sum.
TEST(SoftExtendedWideProduct, HalvesGiveTheFullProduct) {
    using extended::detail::U128;
    // Halves of all zeros, all ones and a lone top bit drive the carries. The largest value
    // squared is the extreme: high word 0xFFFFFFFFFFFFFFFE, low word 1.
    const std::uint64_t edges[] = {0, 1, 2, 0xFFFFFFFFu, 0x100000000u, 0xFFFFFFFFFFFFFFFFu, 0x8000000000000000u,
                                   0xFFFFFFFF00000000u, 0x00000000FFFFFFFFu, 0xFFFFFFFF80000000u, 255};
    const auto same = [](std::uint64_t a, std::uint64_t b) {
        const extended::detail::Words halves = extended::detail::WideProductOfHalves(a, b);
        // One factor is widened before the multiplication; multiplied as 64-bit values, the
        // product would lose its high word.
        const U128 full = static_cast<U128>(a) * b;
        return halves.high == static_cast<std::uint64_t>(full >> 64) && halves.low == static_cast<std::uint64_t>(full);
    };
    for (const std::uint64_t a : edges)
        for (const std::uint64_t b : edges) ASSERT_TRUE(same(a, b)) << a << " * " << b;
    std::mt19937_64 random(1216);
    for (int k = 0; k < 1000000; ++k) {
        // The shift, 0 to 63, gives a every magnitude from full width down to a single bit. b has
        // its top bit forced in half the draws, as in a normalised significand, and so carries it
        // in about three quarters of them.
        const std::uint64_t a = random() >> (random() % 64), b = random() | (random() % 2 ? 0x8000000000000000u : 0);
        ASSERT_TRUE(same(a, b)) << a << " * " << b;
    }
}

// The division's short correction product in halves (wasm32's way) against
// the full signed product, at both ends of the range it allows.
TEST(SoftExtendedWideProduct, ShortTimesWideInHalvesIsExact) {
    using extended::detail::I128;
    // The short factor runs from -(2^31 - 1) to 2^31 - 1, so its product with any 64-bit value
    // stays below 2^95 in magnitude and the signed 128-bit reference cannot overflow.
    const std::int64_t limit = (std::int64_t{1} << 31) - 1;
    const std::int64_t smalls[] = {0, 1, -1, 2, -2, 6144, -6144, limit, -limit};
    // Values with the top bit set make sure the wide factor is taken as unsigned: -1 times
    // 0x8000000000000000 must give -2^63, not +2^63.
    const std::uint64_t wides[] = {0, 1, 0xFFFFFFFFu, 0x100000000u, 0x8000000000000000u, 0xF000000000000000u,
                                   0xC90FDAA22168C235u, 0xFFFFFFFFFFFFFFFFu};
    for (const std::int64_t small : smalls)
        for (const std::uint64_t wide : wides)
            ASSERT_TRUE(extended::detail::SmallTimesWideOfHalves(small, wide) == static_cast<I128>(small) * static_cast<I128>(wide))
                << small << " * " << wide;
    std::mt19937_64 random(1217);
    for (int k = 0; k < 1000000; ++k) {
        // The remainder lies in 0 to 2 * limit, so subtracting limit covers the allowed range
        // evenly, both ends included.
        const auto small = static_cast<std::int64_t>(random() % (2 * static_cast<std::uint64_t>(limit) + 1)) - limit;
        const std::uint64_t wide = random();
        ASSERT_TRUE(extended::detail::SmallTimesWideOfHalves(small, wide) == static_cast<I128>(small) * static_cast<I128>(wide))
            << small << " * " << wide;
    }
}

TEST_F(SoftExtendedAgainstX87, ArithmeticOnEveryPairOfEdgeValues) {
    const std::vector<SoftExtended> edges = EdgeValues();
    for (const Operation& op : kOperations)
        for (const SoftExtended a : edges)
            for (const SoftExtended b : edges) {
                // Results are compared with Same and not with ==, under which a NaN differs from
                // itself and +0 equals -0.
                const SoftExtended soft = op.soft(a, b);
                const SoftExtended x87 = ToExtended(op.x87(ToLongDouble(a), ToLongDouble(b)));
                ASSERT_TRUE(Same(soft, x87)) << Mismatch(op.name, a, b, soft, x87);
            }
}

TEST_F(SoftExtendedAgainstX87, ArithmeticOnRandomPairs) {
    for (const Operation& op : kOperations) {
        // The seed is fixed for each operation ('+' is 0x2B, giving 0x5EED002B), so the pair
        // number in a failure message leads back to the same operands on the next run.
        Operands operands(0x5EED0000u + static_cast<unsigned char>(op.name[0]));
        // How often the results fall into the classes that are easy to get wrong.
        int subnormal = 0, infinite = 0, nan = 0, zero = 0;
        for (int k = 0; k < kPairs; ++k) {
            const SoftExtended a = operands.Next();
            const SoftExtended b = operands.Next(&a);
            const SoftExtended soft = op.soft(a, b);
            const SoftExtended x87 = ToExtended(op.x87(ToLongDouble(a), ToLongDouble(b)));
            ASSERT_TRUE(Same(soft, x87)) << Mismatch(op.name, a, b, soft, x87) << " (pair " << k << ")";
            // The mask drops the sign, so -0 counts as a zero and negative subnormals count with
            // the positive ones.
            const bool exponentZero = (soft.SignExponent() & 0x7FFF) == 0;
            subnormal += exponentZero && soft.Significand() != 0;
            zero += exponentZero && soft.Significand() == 0;
            infinite += soft.IsInfinite();
            nan += soft.IsNaN();
        }
        std::printf("%s: %d subnormal, %d zero, %d infinite, %d NaN results\n", op.name, subnormal, zero, infinite, nan);
        // These floors guard the operand generator: if it stopped reaching these classes, the
        // comparisons above could still pass while testing little.
        EXPECT_GT(subnormal, 1000) << op.name;
        EXPECT_GT(infinite, 1000) << op.name;
        EXPECT_GT(nan, 1000) << op.name;
    }
}

TEST_F(SoftExtendedAgainstX87, SquareRoots) {
    std::vector<SoftExtended> values = EdgeValues();
    Operands operands(0x5EED0001u);
    for (int k = 0; k < kPairs; ++k) values.push_back(operands.Next());
    // Perfect squares and their neighbours: exact roots and the cases beside them.
    for (std::uint64_t n = 1; n < 100000; n += 7) {
        const SoftExtended square = SoftExtended(static_cast<long long>(n * n));
        values.push_back(square);
        // One unit above a square lies close to a rounding boundary. For n = 1 the value is 1 +
        // 2^-63, whose root falls just short of 1 + 2^-64, the midpoint between 1 and its
        // successor, so it must round down to 1.
        values.push_back(Bits(square.SignExponent(), square.Significand() + 1));
        // n = 8 is such a case: 64 is a power of two, its significand is the integer bit alone,
        // and only the upper neighbour is added.
        if (square.Significand() != SoftExtended::kIntegerBit)  // else the integer bit would go
            values.push_back(Bits(square.SignExponent(), square.Significand() - 1));
    }
    for (const SoftExtended x : values) {
        const SoftExtended soft = extended::Sqrt(x);
        const SoftExtended x87 = ToExtended(std::sqrt(ToLongDouble(x)));
        ASSERT_TRUE(Same(soft, x87)) << "sqrt " << Hex(x) << ": software " << Hex(soft) << ", x87 " << Hex(x87);
    }
}

TEST_F(SoftExtendedAgainstX87, Comparisons) {
    std::vector<std::pair<SoftExtended, SoftExtended>> pairs;
    const std::vector<SoftExtended> edges = EdgeValues();
    for (const SoftExtended a : edges)
        for (const SoftExtended b : edges) pairs.emplace_back(a, b);
    Operands operands(0x5EED0002u);
    for (int k = 0; k < kPairs; ++k) {
        const SoftExtended a = operands.Next();
        // Every eighth pair repeats one value, so equality is met among random operands too; a
        // repeated NaN must still compare false in all four checks.
        pairs.emplace_back(a, k % 8 == 0 ? a : operands.Next(&a));
    }
    for (const auto& [a, b] : pairs) {
        const long double x = ToLongDouble(a), y = ToLongDouble(b);
        ASSERT_EQ(a < b, x < y) << Hex(a) << " < " << Hex(b);
        ASSERT_EQ(a <= b, x <= y) << Hex(a) << " <= " << Hex(b);
        ASSERT_EQ(a == b, x == y) << Hex(a) << " == " << Hex(b);
        ASSERT_EQ(a > b, x > y) << Hex(a) << " > " << Hex(b);
    }
}

// Lets doubles be compared by representation, which tells +0 from -0 and one NaN from another.
std::uint64_t DoubleBits(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

TEST_F(SoftExtendedAgainstX87, ConversionsToAndFromDouble) {
    // A normal double drops the low 11 of the 64 significand bits, so 0x400 is a tie that goes
    // down to even, 0x3FF and 0x401 lie either side of it, and 0xC00 is a tie that goes up. All
    // ones carries into the exponent, which at 2^1023 overflows to infinity. At 2^-1075 the bare
    // integer bit is a tie between zero and the smallest subnormal, and goes to zero.
    std::vector<SoftExtended> values = EdgeValues();
    // Around double's range ends and its rounding points.
    for (int e : {-1075, -1074, -1073, -1060, -1023, -1022, -1021, 0, 1023, 1024})
        for (std::uint64_t sig : {SoftExtended::kIntegerBit, SoftExtended::kIntegerBit | 0x400, SoftExtended::kIntegerBit | 0x401,
                                  SoftExtended::kIntegerBit | 0x3FF, SoftExtended::kIntegerBit | 0xC00, ~std::uint64_t{0}})
            for (int sign : {0, 0x8000})
                values.push_back(Bits(static_cast<std::uint16_t>((0x3FFF + e) | sign), sig));
    Operands operands(0x5EED0003u);
    for (int k = 0; k < kPairs; ++k) {
        // Even k replace the exponent but keep the sign, sweeping from 2^-1100, below the smallest
        // subnormal, to 2^1098, beyond the largest double. The integer bit is set because a
        // nonzero exponent without it is no valid number. Odd k keep the value as drawn.
        SoftExtended x = operands.Next();
        // Mostly within and around double's range.
        if (k % 2 == 0) x = Bits(static_cast<std::uint16_t>((x.SignExponent() & 0x8000) | (0x3FFF - 1100 + k % 2200)),
                                 x.Significand() | SoftExtended::kIntegerBit);
        values.push_back(x);
    }
    for (const SoftExtended x : values) {
        const double soft = static_cast<double>(x);
        const double x87 = static_cast<double>(ToLongDouble(x));
        ASSERT_EQ(DoubleBits(soft), DoubleBits(x87)) << "to double " << Hex(x);
        // Back again, exactly, for every double.
        const SoftExtended back = SoftExtended(x87);
        const SoftExtended x87Back = ToExtended(static_cast<long double>(x87));
        ASSERT_TRUE(Same(back, x87Back)) << "from double " << DoubleBits(x87);
    }
    // Double's subnormals are normal numbers in the extended format, so the conversion has to
    // shift the leading bit up: 2^-1074 becomes exponent field 0x3FFF - 1074 = 0x3BCD with the
    // integer bit set.
    for (const double d : {0x1p-1074, -0x1p-1074, 0x1p-1023, 0x0.fffffffffffffp-1022, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::signaling_NaN()})
        ASSERT_TRUE(Same(SoftExtended(d), ToExtended(static_cast<long double>(d)))) << "from double " << d;
}

TEST_F(SoftExtendedAgainstX87, ConversionsFromIntegers) {
    std::mt19937_64 random(0x5EED0004u);
    // The minimum is the awkward one: its magnitude, 2^63, has no positive long long, yet it is
    // exact in the extended format, as is every 64-bit integer.
    std::vector<long long> values = {0, 1, -1, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    // The cast comes before the shift so that the sign is kept: magnitudes shrink with k % 64
    // until a shift of 63 leaves only 0 or -1.
    for (int k = 0; k < 100000; ++k) values.push_back(static_cast<long long>(random()) >> (k % 64));
    for (const long long n : values)
        ASSERT_TRUE(Same(SoftExtended(n), ToExtended(static_cast<long double>(n)))) << n;
}

}  // namespace
