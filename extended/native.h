#pragma once

// The native path: the extended real is long double, computed by the x87.
// Include extended/extended.h, which chooses the path.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the native path draws with x87 80-bit extended arithmetic: long double must have a "
              "64-bit significand (build with g++ or clang for x86-64, without -mlong-double-64 or "
              "-mlong-double-128), or configure with -DHSV_EXTENDED=portable");

namespace extended {

using Extended = long double;

inline constexpr Extended kPi = std::numbers::pi_v<long double>;

inline Extended Sqrt(Extended x) { return std::sqrt(x); }

// The x87's own arc tangent of y over x, through the C library.
inline Extended Atan2(Extended y, Extended x) { return std::atan2(y, x); }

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

// These few instructions are the inner loops' own: always inlined, whatever
// the inliner's budget for the caller says.

// Round to nearest, ties to even.
[[gnu::always_inline]] inline std::int64_t Round(long double x) {
    const std::int64_t n = std::llrint(x);
    return n != detail::kIndefinite ? n : detail::Saturated(x);
}

// Truncate toward zero. The rounded n has the sign of x unless it is 0,
// which is already the truncation; testing n rather than x keeps the
// correction to integer compares and one x87 comparison.
[[gnu::always_inline]] inline std::int64_t Trunc(long double x) {
    const std::int64_t n = std::llrint(x);
    if (n == detail::kIndefinite) return detail::Saturated(x);
    const auto nearest = static_cast<long double>(n);  // exact: |n| < 2^63
    return n - static_cast<std::int64_t>(n > 0 && nearest > x) + static_cast<std::int64_t>(n < 0 && nearest < x);
}

// 1 - x at extended precision, for a double x.
inline Extended OneMinus(double x) { return 1 - Extended(x); }

// The format's two fields: the sign with the biased exponent, and the
// significand with its explicit integer bit. On x86-64 they are the first
// ten bytes of a long double, significand first.
inline std::uint16_t SignExponentOf(Extended x) {
    std::uint16_t signExponent;
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signExponent);
    return signExponent;
}
inline std::uint64_t SignificandOf(Extended x) {
    std::uint64_t significand;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

// The channel byte of a channel real: the low 8 bits of Trunc(x * 255).
[[gnu::always_inline]] inline std::uint8_t ChannelByte(Extended x) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(Trunc(x * 255)) & 0xFF);
}

}  // namespace extended
