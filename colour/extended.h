#pragma once

// Integer conversions of 80-bit extended reals.
//
// Every colour in this program is the result of x87 extended arithmetic, so
// the build refuses any platform whose long double is something else.
//
// A cast from long double to an integer compiles, without SSE3, to a save,
// change and restore of the x87 control word around each conversion; that
// costs more than the rest of a colour conversion. Adding 1.5 * 2^63 instead
// moves any |x| < 2^61 to a range whose unit in the last place is 1, so the
// addition itself rounds x to an integer (to nearest, ties to even, the
// default rounding mode) and the low 64 bits of the sum's significand hold
// that integer plus 0xC000000000000000. Outside that range, and for NaN, a
// slow path gives the documented total results.

#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "hsv draws with x87 80-bit extended arithmetic: long double must have a "
              "64-bit significand (build with g++ or clang for x86-64, without "
              "-mlong-double-64 or -mlong-double-128)");

namespace colour {

namespace detail {

inline constexpr long double kRoundingBias = 0x1.8p63L;  // 1.5 * 2^63
inline constexpr long double kFastLimit = 0x1p61L;  // keeps the sum inside [2^63, 2^64)
inline constexpr long double kInt64Limit = 0x1p63L;

// Low 64 bits of the significand of an x87 extended value.
inline std::uint64_t SignificandOf(long double biased) {
    std::uint64_t bits;
    std::memcpy(&bits, &biased, sizeof bits);
    return bits;
}

// The whole domain, slowly: NaN gives 0, values beyond the 64-bit range
// saturate, everything else converts exactly.
std::int64_t SlowRound(long double x);
std::int64_t SlowTrunc(long double x);

}  // namespace detail

// Round to nearest, ties to even.
inline std::int64_t Round(long double x) {
    if (!(x > -detail::kFastLimit && x < detail::kFastLimit)) return detail::SlowRound(x);
    const long double biased = x + detail::kRoundingBias;
    return static_cast<std::int64_t>(detail::SignificandOf(biased) - 0xC000000000000000u);
}

// Truncate toward zero.
inline std::int64_t Trunc(long double x) {
    if (!(x > -detail::kFastLimit && x < detail::kFastLimit)) return detail::SlowTrunc(x);
    const long double biased = x + detail::kRoundingBias;
    const long double nearest = biased - detail::kRoundingBias;  // exact
    const auto n = static_cast<std::int64_t>(detail::SignificandOf(biased) - 0xC000000000000000u);
    // Rounding went away from zero exactly when the nearest integer lies
    // beyond x on the far side of zero.
    return n - static_cast<std::int64_t>(x >= 0 && nearest > x) +
           static_cast<std::int64_t>(x < 0 && nearest < x);
}

// The channel byte of a channel real: the low 8 bits of Trunc(x * 255).
inline std::uint8_t ChannelByte(long double x) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(Trunc(x * 255)) & 0xFF);
}

}  // namespace colour
