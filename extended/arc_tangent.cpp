#include "extended/arc_tangent.h"

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "slow_arc_tangent.h"  // private to this library
#include "extended/arc_tangent_table.h"

namespace extended {

namespace {

using Extended = SoftExtended;

constexpr int kBias = 16383;

// ---- Double-double arithmetic: an unevaluated sum hi + lo with |lo| at
// most half an ulp of hi, about 106 bits. Each step below is exact or
// loses only a few units of 2^-104 relative; the compile options forbid
// contracting them into fused operations, which would change nothing
// here but is not relied on either.

using DD = arc_tangent_table::DoubleDouble;

DD QuickTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

DD TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

void Split(double a, double& hi, double& lo) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    hi = t - (t - a);
    lo = a - hi;
}

DD TwoProduct(double a, double b) {
    const double p = a * b;
    double ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD Add(DD a, DD b) {
    DD s = TwoSum(a.hi, b.hi);
    const DD t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = QuickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return QuickTwoSum(s.hi, s.lo);
}

// For sums without cancellation (the terms differ in size or have the same
// sign): one exact sum of the high parts, the low parts added plainly.
DD AddUncancelled(DD a, DD b) {
    const DD s = TwoSum(a.hi, b.hi);
    return QuickTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

DD Negate(DD a) { return {-a.hi, -a.lo}; }

DD Multiply(DD a, DD b) {
    DD p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

// One correction step: a - q1 b is formed exactly in its high part, so
// the second quotient carries the rest to about 2^-104.
DD Divide(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    const DD p = Multiply({q1, 0}, b);
    const DD s = TwoSum(a.hi, -p.hi);
    const double rest = ((s.lo - p.lo) + a.lo);
    const double q2 = (s.hi + rest) / b.hi;
    return QuickTwoSum(q1, q2);
}

// ---- Conversions between the extended format and MPFR, exactly.

// The unbiased exponent of x's leading bit (x finite, not zero).
int LeadingExponent(Extended x) {
    const int field = x.SignExponent() & 0x7FFF;
    if (field != 0) return field - kBias;
    return 1 - kBias - std::countl_zero(x.Significand());
}

// ---- Constants, from the table worked out with MPFR.

constexpr int kSteps = arc_tangent_table::kSteps;

struct Constants {
    const DD* atanOfStep;  // atan(k / 64), k from 0 to 64
    DD minusThird;
    DD fifth;
    DD halfPi;
    DD pi;
    Extended pi64, halfPi64, quarterPi64, threeQuarterPi64;  // correctly rounded
};

constexpr Extended FromFields(arc_tangent_table::ExtendedBits bits) {
    return Extended::FromBits(bits.signExponent, bits.significand);
}

constexpr Constants kConstants{arc_tangent_table::kAtanOfStep,
                               arc_tangent_table::kMinusThird,
                               arc_tangent_table::kFifth,
                               arc_tangent_table::kHalfPi,
                               arc_tangent_table::kPi,
                               FromFields(arc_tangent_table::kPi64),
                               FromFields(arc_tangent_table::kHalfPi64),
                               FromFields(arc_tangent_table::kQuarterPi64),
                               FromFields(arc_tangent_table::kThreeQuarterPi64)};

const Constants& Table() { return kConstants; }

std::atomic<std::uint64_t> slowEvaluations{0};

// 2^n as a double, for n within the normal range.
double PowerOfTwo(int n) {
    const std::uint64_t bits = static_cast<std::uint64_t>(n + 1023) << 52;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A finite, non-zero extended real times 2^scale as a double-double,
// exactly: the top 53 bits of the significand and the other 11. The
// scaled value must lie within double's normal range.
DD ScaledToDD(Extended x, int scale) {
    const std::uint64_t sig = x.Significand();
    const int lead = LeadingExponent(x) + scale;  // of the leading bit
    const int shift = std::countl_zero(sig);    // subnormals have leading zeros
    const std::uint64_t normal = sig << shift;
    const double hi = static_cast<double>(normal >> 11) * PowerOfTwo(lead - 52);
    const double lo = static_cast<double>(normal & 0x7FF) * PowerOfTwo(lead - 63);
    return QuickTwoSum(hi, lo);
}

// atan(c) + atan(u), where c = step / 64 and |u| <= 1/128:
// atan(u) = u + u v P with v = u^2 and P = -1/3 + v (1/5 + S), where
// S = -v/7 + v^2/9 - ... - v^5/15 is at most 2^-14.5 of 1/5 and is summed in
// doubles: its rounding reaches the result below 2^-94. Everything above it
// is double-double.
DD AtanOfReduced(int step, DD u, const Constants& k) {
    const DD v = Multiply(u, u);
    const double w = v.hi;
    const double S = -w * (1.0 / 7 - w * (1.0 / 9 - w * (1.0 / 11 - w * (1.0 / 13 - w * (1.0 / 15)))));
    const DD R = Multiply(v, AddUncancelled(k.fifth, {S, 0}));
    const DD P = AddUncancelled(k.minusThird, R);
    const DD atanU = AddUncancelled(u, Multiply(Multiply(u, v), P));
    // atan(c) is at least twice |atan(u)| unless c is 0.
    return AddUncancelled(k.atanOfStep[step], atanU);
}

// The step nearest a / b, for 0 < a <= b (a half may go either way): c = step / 64 leaves
// (a - c b) / (b + c a) at most 1/128 in size.
int StepOf(double a, double b) { return static_cast<int>(a / b * kSteps + 0.5); }

// atan(a / b) for 0 < a <= b, as atan(c) + atan((a - c b) / (b + c a)).
DD AtanOfRatio(DD a, DD b, const Constants& k) {
    const int step = StepOf(a.hi, b.hi);
    const double c = static_cast<double>(step) / kSteps;  // exact
    return AtanOfReduced(step, Divide(Add(a, Negate(Multiply({c, 0}, b))), Add(b, Multiply({c, 0}, a))), k);
}

// The same for integers 0 < a <= b below 2^40, as both views pass: the
// reduced ratio is (64 a - step b) / (64 b + step a), both terms exact
// integers in doubles, and one quotient with its remainder gives it to
// about 2^-102.
DD AtanOfIntegerRatio(double a, double b, const Constants& k) {
    const int step = StepOf(a, b);
    const double numerator = kSteps * a - step * b;  // exact: below 2^47
    const double denominator = kSteps * b + step * a;
    // The first quotient need not be correctly rounded: the remainder is
    // formed exactly from whatever it is, and carries the rest.
    const double inverse = 1 / denominator;
    const double q1 = numerator * inverse;
    const DD p = TwoProduct(q1, denominator);
    const double q2 = ((numerator - p.hi) - p.lo) * inverse;  // numerator - p.hi is exact
    return AtanOfReduced(step, QuickTwoSum(q1, q2), k);
}

// x as a double when it is an integer below 2^40 (x positive and finite).
std::optional<double> SmallInteger(Extended x) {
    const int exponent = (x.SignExponent() & 0x7FFF) - kBias;
    if (exponent < 0 || exponent >= 40 || (x.Significand() << (exponent + 1)) != 0) return std::nullopt;
    return static_cast<double>(x.Significand() >> (63 - exponent));
}

// The relative error of the fast evaluation is below 2^-95; the rounding
// test allows for 2^-88.
constexpr int kMarginBits = 88;

__extension__ typedef unsigned __int128 U128;

// hi + lo rounded to the nearest extended real, when every value within a
// relative 2^-88 of it rounds the same way; nothing when one might not.
// hi is positive and normal, |lo| at most half an ulp of hi.
std::optional<Extended> RoundIfDecided(DD value) {
    std::uint64_t hiBits;
    std::memcpy(&hiBits, &value.hi, sizeof hiBits);
    const int hiExponent = static_cast<int>((hiBits >> 52) & 0x7FF) - 1023;
    const std::uint64_t hiMantissa = (hiBits & 0xFFFFFFFFFFFFFu) | (std::uint64_t{1} << 52);
    // value * 2^(127 - hiExponent) as a 128-bit integer: hi exactly, lo to
    // the nearest unit (2^-127 relative, far inside the margin).
    const U128 high = static_cast<U128>(hiMantissa) << 75;
    const double loUnits = value.lo * PowerOfTwo(127 - hiExponent);  // |lo| < 2^75 units
    const auto loMagnitude = static_cast<U128>(static_cast<std::uint64_t>(std::fabs(loUnits) * 0x1p-11)) << 11;
    U128 total = value.lo < 0 ? high - loMagnitude : high + loMagnitude;
    int exponent = hiExponent;
    if (!(total >> 127)) {  // lo took it below a power of two
        total <<= 1;
        --exponent;
    }
    const auto top = static_cast<std::uint64_t>(total >> 64);
    const auto rest = static_cast<std::uint64_t>(total);
    const std::uint64_t margin = std::uint64_t{1} << (127 - kMarginBits);  // 2^-88 of the value
    const std::uint64_t half = std::uint64_t{1} << 63;
    const std::uint64_t distance = rest > half ? rest - half : half - rest;
    // Undecided near a midpoint, and just above a power of two, where the
    // spacing below is finer.
    if (distance <= margin || (top == Extended::kIntegerBit && rest <= margin)) return std::nullopt;
    std::uint64_t sig = top + (rest > half ? 1 : 0);
    if (sig == 0) {  // carried into the next power of two
        sig = Extended::kIntegerBit;
        ++exponent;
    }
    return Extended::FromBits(static_cast<std::uint16_t>(exponent + kBias), sig);
}

}  // namespace

Extended Atan2(Extended y, Extended x) {
    if (y.IsNaN() || x.IsNaN()) return y + x;  // the x87's choice of NaN
    const Constants& k = Table();
    const bool ySign = y.IsNegative(), xSign = x.IsNegative();
    const auto signed_ = [&](Extended v) { return ySign ? -v : v; };
    const bool yZero = y.Significand() == 0, xZero = x.Significand() == 0;
    if (yZero) return xSign ? signed_(k.pi64) : y;  // +-0 or +-pi, by the sign of x (and of a zero x)
    if (xZero) return signed_(k.halfPi64);
    if (y.IsInfinite()) {
        if (x.IsInfinite()) return signed_(xSign ? k.threeQuarterPi64 : k.quarterPi64);
        return signed_(k.halfPi64);
    }
    if (x.IsInfinite()) return xSign ? signed_(k.pi64) : signed_(Extended(0));

    const Extended a = ySign ? -y : y, b = xSign ? -x : x;
    const bool steep = a > b;
    DD angle;
    const std::optional<double> ia = SmallInteger(a), ib = SmallInteger(b);
    if (ia && ib) {
        angle = steep ? AtanOfIntegerRatio(*ib, *ia, k) : AtanOfIntegerRatio(*ia, *ib, k);
    } else {
        const int ea = LeadingExponent(a), eb = LeadingExponent(b);
        if (ea - eb > 500 || eb - ea > 500) {
            slowEvaluations.fetch_add(1, std::memory_order_relaxed);
            return SlowAtan2(y, x);
        }
        // Scaled together so that the larger is near 1: the ratio is unchanged.
        const int scale = -(ea > eb ? ea : eb);
        const DD da = ScaledToDD(a, scale), db = ScaledToDD(b, scale);
        angle = steep ? AtanOfRatio(db, da, k) : AtanOfRatio(da, db, k);
    }
    // pi/2 - atan(t) for t <= 1 and pi - angle for angle <= pi/2 at least
    // halve nothing: no cancellation to speak of.
    if (steep) angle = AddUncancelled(k.halfPi, Negate(angle));
    if (xSign) angle = AddUncancelled(k.pi, Negate(angle));
    // Ziv's test: every value within the error bound must round alike.
    if (const std::optional<Extended> rounded = RoundIfDecided(angle)) return signed_(*rounded);
    slowEvaluations.fetch_add(1, std::memory_order_relaxed);
    return SlowAtan2(y, x);
}

std::uint64_t Atan2SlowEvaluations() { return slowEvaluations.load(std::memory_order_relaxed); }

}  // namespace extended
