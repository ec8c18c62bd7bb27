#include "extended/soft_extended.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace extended {

namespace {

using detail::I128;
using detail::U128;
using detail::WideProduct;

constexpr int kBias = 16383;
constexpr std::uint32_t kMaxExponent = 0x7FFF;  // infinities and NaNs
constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
using detail::kHalf;  // half a unit, in the bits below the significand

struct Parts {
    bool sign;
    std::int32_t exponent;  // the field; 0 for zeros and subnormals
    std::uint64_t sig;
};

Parts Unpack(SoftExtended x) {
    return {x.IsNegative(), static_cast<std::int32_t>(x.SignExponent() & 0x7FFFu), x.Significand()};
}

SoftExtended Pack(bool sign, std::uint32_t exponent, std::uint64_t sig) {
    return SoftExtended::FromBits(static_cast<std::uint16_t>((sign ? 0x8000u : 0u) | exponent), sig);
}

SoftExtended Infinity(bool sign) { return Pack(sign, kMaxExponent, SoftExtended::kIntegerBit); }
SoftExtended Zero(bool sign) { return Pack(sign, 0, 0); }
// What the x87 gives for an invalid operation.
SoftExtended Indefinite() { return Pack(true, kMaxExponent, SoftExtended::kIntegerBit | kQuietBit); }

// The x87's choice when an operand is NaN: the result is always quiet; a
// quiet NaN wins over a signalling one; of two of the same kind the one
// with the larger significand wins, and of two with the same significand
// the positive one.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    const auto quiet = [](SoftExtended x) {
        return SoftExtended::FromBits(x.SignExponent(), x.Significand() | kQuietBit);
    };
    if (!a.IsNaN()) return quiet(b);
    if (!b.IsNaN()) return quiet(a);
    const bool quietA = (a.Significand() & kQuietBit) != 0, quietB = (b.Significand() & kQuietBit) != 0;
    if (quietA != quietB) return quietA ? a : b;
    const std::uint64_t sa = a.Significand(), sb = b.Significand();
    if (sa != sb) return quiet(sa > sb ? a : b);
    return quiet(a.SignExponent() < b.SignExponent() ? a : b);
}

// A subnormal's significand moved up to set the integer bit, with the
// exponent below 1 that this takes. sig must not be zero.
void Normalise(std::int32_t& exponent, std::uint64_t& sig) {
    if (exponent == 0) {
        const int shift = std::countl_zero(sig);
        sig <<= shift;
        exponent = 1 - shift;
    }
}

// (sig, extra) shifted right by n, the bits shifted out of extra kept as a
// sticky bit at its bottom.
void ShiftRightJam(std::uint64_t& sig, std::uint64_t& extra, int n) {
    if (n <= 0) return;
    const U128 value = (static_cast<U128>(sig) << 64) | extra;
    if (n >= 128) {
        extra = value != 0 ? 1 : 0;
        sig = 0;
        return;
    }
    const U128 shifted = value >> n;
    const bool lost = (value & ((static_cast<U128>(1) << n) - 1)) != 0;
    sig = static_cast<std::uint64_t>(shifted >> 64);
    extra = static_cast<std::uint64_t>(shifted) | (lost ? 1u : 0u);
}

// Rounds the exact value sig.extra * 2^(exponent - bias - 63) (the integer
// bit of sig at bit 63, or below it for values that will be subnormal) to
// the nearest extended real, ties to even. extra holds the bits below sig:
// its top bit is worth half a unit, and any other bit set means "more".
SoftExtended RoundPack(bool sign, std::int32_t exponent, std::uint64_t sig, std::uint64_t extra) {
    if (exponent <= 0) {
        ShiftRightJam(sig, extra, 1 - exponent);
        const bool up = extra > kHalf || (extra == kHalf && (sig & 1u));
        if (up) ++sig;  // below 2^63 before, so no overflow
        // Rounding up may reach the smallest normal.
        return Pack(sign, (sig & SoftExtended::kIntegerBit) ? 1u : 0u, sig);
    }
    if (exponent >= static_cast<std::int32_t>(kMaxExponent)) return Infinity(sign);
    const bool up = extra > kHalf || (extra == kHalf && (sig & 1u));
    if (up && ++sig == 0) {
        sig = SoftExtended::kIntegerBit;
        if (++exponent >= static_cast<std::int32_t>(kMaxExponent)) return Infinity(sign);
    }
    return Pack(sign, static_cast<std::uint32_t>(exponent), sig);
}

// Normalises an exact 128-bit significand (integer bit expected at bit 127)
// whose top may have cancelled, then rounds.
SoftExtended NormaliseRoundPack(bool sign, std::int32_t exponent, U128 value) {
    if (value == 0) return Zero(false);
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
    value <<= shift;
    return RoundPack(sign, exponent - shift, static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value));
}

SoftExtended AddMagnitudes(Parts a, Parts b, bool sign) {
    // Subnormals share the smallest normal's scale.
    std::int32_t ea = a.exponent == 0 ? 1 : a.exponent;
    std::int32_t eb = b.exponent == 0 ? 1 : b.exponent;
    std::uint64_t sa = a.sig, sb = b.sig;
    if (ea < eb) {
        std::swap(ea, eb);
        std::swap(sa, sb);
    }
    std::uint64_t extra = 0;
    ShiftRightJam(sb, extra, ea - eb);
    const U128 sum = static_cast<U128>(sa) + sb;
    if (sum >> 64) {  // carry: one place right
        const auto low = static_cast<std::uint64_t>(sum);
        extra = ((low & 1u) << 63) | (extra >> 1) | (extra & 1u);
        return RoundPack(sign, ea + 1, (low >> 1) | SoftExtended::kIntegerBit, extra);
    }
    const auto total = static_cast<std::uint64_t>(sum);
    if (!(total & SoftExtended::kIntegerBit)) return Pack(sign, 0, total);  // both subnormal, still subnormal
    return RoundPack(sign, ea, total, extra);
}

SoftExtended SubtractMagnitudes(Parts a, Parts b, bool sign) {
    std::int32_t ea = a.exponent == 0 ? 1 : a.exponent;
    std::int32_t eb = b.exponent == 0 ? 1 : b.exponent;
    std::uint64_t sa = a.sig, sb = b.sig;
    if (ea < eb || (ea == eb && sa < sb)) {
        std::swap(ea, eb);
        std::swap(sa, sb);
        sign = !sign;
    }
    if (ea == eb && sa == sb) return Zero(false);  // x - x is +0 when rounding to nearest
    const U128 big = static_cast<U128>(sa) << 64;
    const int shift = ea - eb;
    U128 small = static_cast<U128>(sb) << 64;
    if (shift >= 128) {
        small = 1;  // only stickiness is left
    } else if (shift > 0) {
        const bool lost = (small & ((static_cast<U128>(1) << shift) - 1)) != 0;
        small = (small >> shift) | (lost ? 1u : 0u);
    }
    // A jammed bit sits far below the rounding position unless the shift is
    // at most one, and then nothing was lost; so normalising stays exact.
    return NormaliseRoundPack(sign, ea, big - small);
}

}  // namespace

SoftExtended detail::FromInt64(long long value) {
    if (value == 0) return Zero(false);
    const bool sign = value < 0;
    const std::uint64_t magnitude = sign ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return Pack(sign, static_cast<std::uint32_t>(kBias + 63 - shift), magnitude << shift);
}

SoftExtended detail::FromDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool sign = bits >> 63;
    const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    if (exponent == 0x7FF) {
        // A NaN keeps its payload and becomes quiet, as the x87 loads it.
        return fraction == 0 ? Infinity(sign)
                             : Pack(sign, kMaxExponent, SoftExtended::kIntegerBit | kQuietBit | (fraction << 11));
    }
    if (exponent == 0) {
        if (fraction == 0) return Zero(sign);
        const int shift = std::countl_zero(fraction);  // 12 or more
        return Pack(sign, static_cast<std::uint32_t>(kBias - 1022 - (shift - 11)), fraction << shift);
    }
    return Pack(sign, static_cast<std::uint32_t>(exponent - 1023 + kBias), SoftExtended::kIntegerBit | (fraction << 11));
}

namespace {

// sig / 2^shift rounded to nearest, ties to even; shift from 0 to any size.
std::uint64_t RoundShiftRight(std::uint64_t sig, int shift) {
    if (shift == 0) return sig;
    if (shift > 64) return 0;  // below half
    const U128 value = static_cast<U128>(sig) << (64 - shift);  // the integer part in the top 64 bits
    const auto whole = static_cast<std::uint64_t>(value >> 64);
    const auto rest = static_cast<std::uint64_t>(value);
    return whole + ((rest > kHalf || (rest == kHalf && (whole & 1u))) ? 1u : 0u);
}

}  // namespace

double detail::ToDouble(SoftExtended x) {
    const Parts p = Unpack(x);
    std::uint64_t bits = p.sign ? 0x8000000000000000u : 0u;
    if (p.exponent == static_cast<std::int32_t>(kMaxExponent)) {
        if (p.sig == SoftExtended::kIntegerBit) {
            bits |= 0x7FF0000000000000u;
        } else {  // a NaN keeps what fits of its payload, made quiet
            bits |= 0x7FF8000000000000u | ((p.sig >> 11) & 0xFFFFFFFFFFFFFu);
        }
    } else if (p.sig != 0) {
        // The unbiased exponent of bit 63 of sig (subnormals included).
        const std::int32_t e = (p.exponent == 0 ? 1 : p.exponent) - kBias;
        if (e >= -1022) {
            // Only normal extended reals come here: 2^52 <= m <= 2^53.
            std::uint64_t m = RoundShiftRight(p.sig, 11);
            std::int32_t de = e;
            if (m == (std::uint64_t{1} << 53)) {
                m >>= 1;
                ++de;
            }
            if (de > 1023) {
                bits |= 0x7FF0000000000000u;
            } else {
                bits |= (static_cast<std::uint64_t>(de + 1023) << 52) | (m & 0xFFFFFFFFFFFFFu);
            }
        } else {
            // A double subnormal: m units of 2^-1074. Reaching 2^52 gives the
            // smallest normal, which the same bits encode.
            const int shift = 11 + (-1022 - e);
            bits |= RoundShiftRight(p.sig, shift);
        }
    }
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

SoftExtended detail::Add(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    const Parts pa = Unpack(a), pb = Unpack(b);
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && pa.sign != pb.sign) return Indefinite();
        return a.IsInfinite() ? a : b;
    }
    if (pa.sig == 0 && pb.sig == 0) return Zero(pa.sign && pb.sign);
    if (pa.sig == 0) return b;
    if (pb.sig == 0) return a;
    return pa.sign == pb.sign ? AddMagnitudes(pa, pb, pa.sign) : SubtractMagnitudes(pa, pb, pa.sign);
}

SoftExtended detail::Subtract(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    return detail::Add(a, -b);
}

SoftExtended detail::Multiply(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    Parts pa = Unpack(a), pb = Unpack(b);
    const bool sign = pa.sign != pb.sign;
    if (a.IsInfinite() || b.IsInfinite()) {
        if (pa.sig == 0 || pb.sig == 0) return Indefinite();  // infinity times zero
        return Infinity(sign);
    }
    if (pa.sig == 0 || pb.sig == 0) return Zero(sign);
    Normalise(pa.exponent, pa.sig);
    Normalise(pb.exponent, pb.sig);
    U128 product = WideProduct(pa.sig, pb.sig);  // 2^126 <= product < 2^128
    std::int32_t exponent = pa.exponent + pb.exponent - kBias + 1;
    if (!(product >> 127)) {
        product <<= 1;
        --exponent;
    }
    return RoundPack(sign, exponent, static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product));
}

SoftExtended detail::Divide(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    Parts pa = Unpack(a), pb = Unpack(b);
    const bool sign = pa.sign != pb.sign;
    if (a.IsInfinite()) return b.IsInfinite() ? Indefinite() : Infinity(sign);
    if (b.IsInfinite()) return Zero(sign);
    if (pb.sig == 0) return pa.sig == 0 ? Indefinite() : Infinity(sign);
    if (pa.sig == 0) return Zero(sign);
    Normalise(pa.exponent, pa.sig);
    Normalise(pb.exponent, pb.sig);
    std::int32_t exponent = pa.exponent - pb.exponent + kBias;
    // The numerator is placed so that the quotient has its integer bit at 63.
    U128 numerator = static_cast<U128>(pa.sig) << 63;
    if (pa.sig < pb.sig) {
        numerator <<= 1;
        --exponent;
    }
    const auto quotient = static_cast<std::uint64_t>(numerator / pb.sig);
    const auto remainder = static_cast<std::uint64_t>(numerator % pb.sig);
    // Twice the remainder against the divisor tells half, more or less.
    const U128 twice = static_cast<U128>(remainder) << 1;
    const std::uint64_t extra = remainder == 0 ? 0 : twice == pb.sig ? kHalf : twice > pb.sig ? kHalf | 1u : 1u;
    return RoundPack(sign, exponent, quotient, extra);
}

SoftExtended Sqrt(SoftExtended x) {
    if (x.IsNaN()) return PropagateNaN(x, x);
    Parts p = Unpack(x);
    if (p.sig == 0) return x;  // +0 and -0
    if (p.sign) return Indefinite();
    if (x.IsInfinite()) return x;
    Normalise(p.exponent, p.sig);
    // x = (sig / 2^63) * 2^e. With e even, sqrt(sig * 2^63) carries the
    // result's significand; with e odd, sqrt(sig * 2^64).
    const std::int32_t e = p.exponent - kBias;
    const bool odd = (e & 1) != 0;
    const U128 n = static_cast<U128>(p.sig) << (odd ? 64 : 63);
    // An estimate good to about 2^12 units, one correction from the
    // remainder in doubles (good to a unit or two), then exact: no 128-bit
    // division.
    constexpr auto kLargest = std::numeric_limits<std::uint64_t>::max();
    const double estimate = std::sqrt(static_cast<double>(p.sig) * (odd ? 0x1p64 : 0x1p63));
    std::uint64_t root = estimate >= 0x1p64 ? kLargest : static_cast<std::uint64_t>(estimate);
    if (root < SoftExtended::kIntegerBit) root = SoftExtended::kIntegerBit;
    const auto first = static_cast<I128>(n - WideProduct(root, root));  // below 2^78 in size
    // sqrt(n) - root is about first / (2 root).
    const auto correction = static_cast<std::int64_t>(static_cast<double>(static_cast<std::int64_t>(first >> 16)) * 32768.0 /
                                                      static_cast<double>(root));
    const I128 corrected = static_cast<I128>(root) + correction;
    root = corrected < static_cast<I128>(SoftExtended::kIntegerBit) ? SoftExtended::kIntegerBit
           : corrected > static_cast<I128>(kLargest)               ? kLargest
                                                                   : static_cast<std::uint64_t>(corrected);
    // The remainder n - root^2 then moves with root: (root - 1)^2 is
    // root^2 - 2 root + 1, (root + 1)^2 is root^2 + 2 root + 1. One product.
    I128 remainder = static_cast<I128>(n - WideProduct(root, root));
    while (remainder < 0) {
        remainder += (static_cast<I128>(root) << 1) - 1;
        --root;
    }
    while (remainder > (static_cast<I128>(root) << 1)) {  // root + 1 fits: sqrt(n) < 2^64
        remainder -= (static_cast<I128>(root) << 1) + 1;
        ++root;
    }
    // No square root of an integer lies halfway between two integers, and
    // it exceeds root + 1/2 exactly when the remainder exceeds root.
    const std::uint64_t extra = remainder == 0 ? 0 : remainder > static_cast<I128>(root) ? kHalf | 1u : 1u;
    const std::int32_t half = (e - (odd ? 1 : 0)) / 2;
    return RoundPack(false, half + kBias, root, extra);
}

namespace {

// Magnitude of x as an integer, rounded or truncated, with saturation; the
// sign is applied by the caller.
std::int64_t ToInt64(SoftExtended x, bool round) {
    if (x.IsNaN()) return 0;
    const Parts p = Unpack(x);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if (x.IsInfinite()) return p.sign ? kMin : kMax;
    if (p.sig == 0) return 0;
    const std::int32_t e = (p.exponent == 0 ? 1 : p.exponent) - kBias;  // of bit 63
    if (e >= 63) return p.sign ? kMin : kMax;  // at least 2^63 in magnitude
    const int shift = 63 - e;
    const std::uint64_t magnitude = round ? RoundShiftRight(p.sig, shift) : (shift >= 64 ? 0 : p.sig >> shift);
    if (magnitude >= SoftExtended::kIntegerBit) return p.sign ? kMin : kMax;  // 2^63: only -2^63 fits, and is kMin
    const auto value = static_cast<std::int64_t>(magnitude);
    return p.sign ? -value : value;
}

}  // namespace

std::int64_t RoundToInt64(SoftExtended x) { return ToInt64(x, true); }
std::int64_t detail::TruncToInt64(SoftExtended x) { return ToInt64(x, false); }

SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n) {
    if (x.IsNaN() || x.IsInfinite() || x.Significand() == 0) return x;
    Parts p = Unpack(x);
    Normalise(p.exponent, p.sig);
    const std::int64_t exponent = static_cast<std::int64_t>(p.exponent) + n;
    if (exponent > static_cast<std::int64_t>(kMaxExponent)) return Infinity(p.sign);
    if (exponent < -200) return Zero(p.sign);
    return RoundPack(p.sign, static_cast<std::int32_t>(exponent), p.sig, 0);
}

}  // namespace extended
