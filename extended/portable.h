#pragma once

// The portable path: the extended real is SoftExtended, the x87 format in
// software. Include extended/extended.h, which chooses the path.

#include <cstdint>
#include <cstring>

#include "extended/arc_tangent.h"
#include "extended/soft_extended.h"

namespace extended {

using Extended = SoftExtended;

// pi rounded to 64 bits, as the x87 holds it.
inline constexpr Extended kPi = Extended::FromBits(0x4000, 0xC90FDAA22168C235u);

// Round to nearest, ties to even; NaN gives 0, values beyond the 64-bit
// range saturate.
inline std::int64_t Round(Extended x) { return RoundToInt64(x); }
// Truncate toward zero, with the same NaN and saturation rules.
inline std::int64_t Trunc(Extended x) { return TruncToInt64(x); }

// 1 - x at extended precision, for a double x. For 2^-11 <= x < 1 the
// difference is exact, so it is formed directly: 2^(52 - e) - m units of
// 2^(e - 52), where x = m 2^(e - 52), is an integer of at most 63 bits.
HSV_EXTENDED_INLINE Extended OneMinus(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1023;  // the sign bit makes negative x fail the test
    if (e >= -11 && e <= -1) {
        const std::uint64_t m = (bits & 0xFFFFFFFFFFFFFu) | (std::uint64_t{1} << 52);
        const Extended units = static_cast<long long>((std::uint64_t{1} << (52 - e)) - m);
        return Extended::FromBits(static_cast<std::uint16_t>(units.SignExponent() + e - 52), units.Significand());
    }
    return 1 - Extended(x);
}

// The format's two fields: the sign with the biased exponent, and the
// significand with its explicit integer bit.
inline std::uint16_t SignExponentOf(Extended x) { return x.SignExponent(); }
inline std::uint64_t SignificandOf(Extended x) { return x.Significand(); }

// The channel byte of a channel real: the low 8 bits of Trunc(x * 255).
// For 2^-8 <= x < 2, the range of channel reals, the product and its
// truncation in one step. sig * 255 has 71 or 72 bits; rounding it to 64
// changes the integer part only by carrying into it, which it does exactly
// when the fraction is at least one unit minus half of the rounding place
// (a tie there rounds up, to the even neighbour). Smaller positive x give
// 0: x * 255 < 255 / 256 rounds below 1.
HSV_EXTENDED_INLINE std::uint8_t ChannelByte(Extended x) {
    const std::uint32_t exponent = x.SignExponent();  // the sign is the top bit: positive only
    if (exponent - (16383 - 8) <= 8u) {
        detail::Words product = detail::WideProductWords(x.Significand(), 255u);
        // Half the rounding place: 2^6, or 2^7 where the product has 72 bits.
        const std::uint64_t half = (product.high >> 7) != 0 ? 128u : 64u;
        product.low += half;
        product.high += product.low < half;  // the carry
        // The binary point lies 63 to 71 places up: shift by 63 in 64-bit halves, then the rest.
        const std::uint64_t units = (product.high << 1) | (product.low >> 63);
        return static_cast<std::uint8_t>((units >> (16383 - exponent)) & 0xFF);
    }
    if (exponent < 16383 - 8) return 0;  // +0, subnormal or below 2^-8
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(Trunc(x * 255)) & 0xFF);
}

}  // namespace extended
