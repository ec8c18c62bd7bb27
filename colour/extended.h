#pragma once

// The extended real: 64-bit significand, 15-bit exponent, the x87 80-bit
// format, in which every colour of this program is computed.
//
// Where long double is that format (x86-64 with g++ or clang) it is long
// double itself, the native path. Everywhere else, and on x86-64 when built
// with -DHSV_EXTENDED=portable, it is SoftExtended, the same format in
// software, so that every machine draws the same pixels.

#include <cstdint>

#if defined(HSV_EXTENDED_PORTABLE)
#include "colour/soft_extended.h"
#else
#include <cmath>
#include <limits>
#include <numbers>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the native path draws with x87 80-bit extended arithmetic: long double must have a "
              "64-bit significand (build with g++ or clang for x86-64, without -mlong-double-64 or "
              "-mlong-double-128), or configure with -DHSV_EXTENDED=portable");
#endif

namespace colour {

#if defined(HSV_EXTENDED_PORTABLE)

using Extended = SoftExtended;

inline constexpr bool kNativeExtended = false;
// pi rounded to 64 bits, as the x87 holds it.
inline constexpr Extended kPi = Extended::FromBits(0x4000, 0xC90FDAA22168C235u);

// Round to nearest, ties to even; NaN gives 0, values beyond the 64-bit
// range saturate.
inline std::int64_t Round(Extended x) { return RoundToInt64(x); }
// Truncate toward zero, with the same NaN and saturation rules.
inline std::int64_t Trunc(Extended x) { return TruncToInt64(x); }

#else

using Extended = long double;

inline constexpr bool kNativeExtended = true;
inline constexpr Extended kPi = std::numbers::pi_v<long double>;

inline Extended Sqrt(Extended x) { return std::sqrt(x); }

namespace detail {

// What fistp stores for NaN and for anything outside the 64-bit range (the
// "integer indefinite"): one integer comparison finds every input that
// needs the slow path.
inline constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// NaN gives 0; values beyond the 64-bit range saturate.
std::int64_t Saturated(long double x);

}  // namespace detail

// A cast from long double to an integer truncates, and without SSE3 that
// means a save, change and restore of the x87 control word around each
// conversion, which costs more than the rest of a colour conversion.
// std::llrint converts in the current rounding mode (to nearest, ties to
// even) with one fistp once -fno-math-errno lets the compiler inline it;
// truncation corrects the rounded value by one where it went away from zero.
// Values outside the 64-bit range, and NaN, take a slow path that gives the
// documented total results.

// Round to nearest, ties to even.
inline std::int64_t Round(long double x) {
    const std::int64_t n = std::llrint(x);
    return n != detail::kIndefinite ? n : detail::Saturated(x);
}

// Truncate toward zero. The rounded n has the sign of x unless it is 0,
// which is already the truncation; testing n rather than x keeps the
// correction to integer compares and one x87 comparison.
inline std::int64_t Trunc(long double x) {
    const std::int64_t n = std::llrint(x);
    if (n == detail::kIndefinite) return detail::Saturated(x);
    const auto nearest = static_cast<long double>(n);  // exact: |n| < 2^63
    return n - static_cast<std::int64_t>(n > 0 && nearest > x) + static_cast<std::int64_t>(n < 0 && nearest < x);
}

#endif

// The largest integer not above x, and the smallest not below it, for
// |x| < 2^63: the truncation corrected by one where it moved the other way.
inline std::int64_t Floor(Extended x) {
    const std::int64_t t = Trunc(x);
    return Extended(t) > x ? t - 1 : t;
}
inline std::int64_t Ceil(Extended x) {
    const std::int64_t t = Trunc(x);
    return Extended(t) < x ? t + 1 : t;
}

// 1 - x at extended precision, for a double x.
inline Extended OneMinus(double x) {
#if defined(HSV_EXTENDED_PORTABLE)
    // For 2^-11 <= x < 1 the difference is exact, so it is formed directly:
    // 2^(52 - e) - m units of 2^(e - 52), where x = m 2^(e - 52), is an
    // integer of at most 63 bits.
    std::uint64_t bits;
    __builtin_memcpy(&bits, &x, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1023;  // the sign bit makes negative x fail the test
    if (e >= -11 && e <= -1) {
        const std::uint64_t m = (bits & 0xFFFFFFFFFFFFFu) | (std::uint64_t{1} << 52);
        const Extended units = static_cast<long long>((std::uint64_t{1} << (52 - e)) - m);
        return Extended::FromBits(static_cast<std::uint16_t>(units.SignExponent() + e - 52), units.Significand());
    }
#endif
    return 1 - Extended(x);
}

// The channel byte of a channel real: the low 8 bits of Trunc(x * 255).
inline std::uint8_t ChannelByte(Extended x) {
#if defined(HSV_EXTENDED_PORTABLE)
    // For 2^-8 <= x < 2, the range of channel reals, the product and its
    // truncation in one step. sig * 255 has 71 or 72 bits; rounding it to 64
    // changes the integer part only by carrying into it, which it does
    // exactly when the fraction is at least one unit minus half of the
    // rounding place (a tie there rounds up, to the even neighbour). Smaller
    // positive x give 0: x * 255 < 255 / 256 rounds below 1.
    const std::uint32_t exponent = x.SignExponent();  // the sign is the top bit: positive only
    if (exponent - (16383 - 8) <= 8u) {
        using detail::U128;
        U128 product = static_cast<U128>(x.Significand()) * 255u;
        product += static_cast<U128>(64u) << static_cast<unsigned>(product >> 71);  // half the rounding place
        // The binary point lies 63 to 71 places up: shift by 63 in 64-bit halves, then the rest.
        const std::uint64_t units = (static_cast<std::uint64_t>(product >> 64) << 1) | (static_cast<std::uint64_t>(product) >> 63);
        return static_cast<std::uint8_t>((units >> (16383 - exponent)) & 0xFF);
    }
    if (exponent < 16383 - 8) return 0;  // +0, subnormal or below 2^-8
#endif
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(Trunc(x * 255)) & 0xFF);
}

}  // namespace colour
