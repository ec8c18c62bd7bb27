#pragma once

// The x87 80-bit extended format in software, for machines whose long
// double is something else. Every operation rounds to nearest, ties to
// even, at a 64-bit significand with the 15-bit exponent, with subnormals,
// signed zeros, infinities and NaNs as the x87 gives them (quiet NaNs
// propagate with the x87's choice between two operands; an invalid
// operation gives the negative quiet "real indefinite"). Only canonical
// encodings are ever made: the explicit integer bit is set exactly when the
// exponent field is not zero.

#include <cstdint>
#include <type_traits>

// Natively the arithmetic is inlined wherever it is used: a call moves each
// 16-byte value through memory, which costs as much as the common case
// itself. The page's WebAssembly, sent over the network, leaves the choice
// to the optimiser, which inlines it in the drawing's loops and calls it
// elsewhere: a sixth of the page's size for a few percent of a Draw.
#if defined(__EMSCRIPTEN__)
#define HSV_EXTENDED_INLINE inline
#else
#define HSV_EXTENDED_INLINE [[gnu::always_inline]] inline
#endif

namespace extended {

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    // Exact: every int, int64 and double is an extended real.
    SoftExtended(int value) : SoftExtended(static_cast<long long>(value)) {}  // NOLINT: implicit, as for long double
    SoftExtended(long value) : SoftExtended(static_cast<long long>(value)) {}  // NOLINT
    inline SoftExtended(long long value);  // NOLINT
    inline SoftExtended(double value);     // NOLINT

    // Rounded to nearest, ties to even, as the x87 stores a double.
    explicit inline operator double() const;

    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.se_ = signExponent;
        x.sig_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return se_; }
    constexpr std::uint64_t Significand() const { return sig_; }

    friend inline SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend inline SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend inline SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend inline SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a) { return FromBits(a.se_ ^ 0x8000u, a.sig_); }
    HSV_EXTENDED_INLINE SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    HSV_EXTENDED_INLINE SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }

    // Ordered comparisons are false when either side is NaN; -0 equals +0.
    friend inline bool operator==(SoftExtended a, SoftExtended b);
    friend inline bool operator<(SoftExtended a, SoftExtended b);
    friend inline bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    bool IsNaN() const { return (se_ & 0x7FFFu) == 0x7FFFu && sig_ != kIntegerBit; }
    bool IsInfinite() const { return (se_ & 0x7FFFu) == 0x7FFFu && sig_ == kIntegerBit; }
    bool IsNegative() const { return (se_ & 0x8000u) != 0; }

    static constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

private:
    std::uint64_t sig_ = 0;
    // On wasm32, where these values are passed through memory and copied as
    // two 64-bit words, a 16-bit field stored narrow stalls every copy that
    // follows its store: there it takes a whole word. Elsewhere the narrow
    // field is the quicker.
    using SignExponentField = std::conditional_t<(sizeof(void*) >= 8), std::uint16_t, std::uint64_t>;
    SignExponentField se_ = 0;
};

SoftExtended Sqrt(SoftExtended x);

// Round to nearest, ties to even, and truncation toward zero, to a 64-bit
// integer: NaN gives 0 and values beyond the range saturate.
std::int64_t RoundToInt64(SoftExtended x);
inline std::int64_t TruncToInt64(SoftExtended x);

// x * 2^n, exactly where the result is representable (rounded otherwise).
SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n);

// ---- The common cases inline: normal operands whose result is normal, the
// conversions of normal doubles and of integers. Everything else (zeros,
// subnormals, infinities, NaNs, overflow, far-apart exponents) goes to the
// general routines, which give the same result for the common cases too.
// The arithmetic operators are always inlined: on wasm32 a call passes and
// returns each 16-byte value through memory, which costs as much as the
// common case itself (the whole drawing a fifth more).

namespace detail {

SoftExtended Add(SoftExtended a, SoftExtended b);
SoftExtended Subtract(SoftExtended a, SoftExtended b);
SoftExtended Multiply(SoftExtended a, SoftExtended b);
SoftExtended Divide(SoftExtended a, SoftExtended b);
SoftExtended FromInt64(long long value);
SoftExtended FromDouble(double value);
double ToDouble(SoftExtended x);
std::int64_t TruncToInt64(SoftExtended x);

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

inline constexpr std::uint64_t kHalf = 0x8000000000000000u;

// A 128-bit value as its two 64-bit words. Hot code that works on the
// words needs no 128-bit operation, which on 32-bit machines (wasm32) is a
// library call for every shift and product.
struct Words {
    std::uint64_t high;
    std::uint64_t low;
};

// The 128-bit product of two 64-bit words, from four products of 32-bit
// halves in 64-bit arithmetic.
constexpr Words WideProductOfHalves(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32, bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t low = aLow * bLow, cross1 = aLow * bHigh, cross2 = aHigh * bLow, high = aHigh * bHigh;
    const std::uint64_t middle = (low >> 32) + (cross1 & 0xFFFFFFFFu) + (cross2 & 0xFFFFFFFFu);  // < 3 * 2^32
    return {high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32), (middle << 32) | (low & 0xFFFFFFFFu)};
}

// The 128-bit product of two 64-bit words. Where the machine multiplies
// 64-bit words (x86-64, aarch64) this is one instruction; where its words
// have 32 bits (wasm32) a 128-bit product would be a call to the general
// 128 x 128 routine, so the four products it needs are written out.
constexpr Words WideProductWords(std::uint64_t a, std::uint64_t b) {
    if constexpr (sizeof(void*) >= 8) {
        const U128 product = static_cast<U128>(a) * b;
        return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
    } else {
        return WideProductOfHalves(a, b);
    }
}

// small * wide exactly, for |small| < 2^31, from two 64-bit products of
// wide's 32-bit halves, each below 2^63 in size.
constexpr I128 SmallTimesWideOfHalves(std::int64_t small, std::uint64_t wide) {
    const std::int64_t low = small * static_cast<std::int64_t>(wide & 0xFFFFFFFFu);
    const std::int64_t high = small * static_cast<std::int64_t>(wide >> 32);
    return static_cast<I128>(static_cast<U128>(static_cast<I128>(high)) << 32) + low;
}

// The same, as one product where the machine has 64-bit words.
constexpr I128 SmallTimesWide(std::int64_t small, std::uint64_t wide) {
    if constexpr (sizeof(void*) >= 8) {
        return static_cast<I128>(small) * static_cast<I128>(wide);
    } else {
        return SmallTimesWideOfHalves(small, wide);
    }
}

constexpr U128 WideProduct(std::uint64_t a, std::uint64_t b) {
    const Words product = WideProductWords(a, b);
    return (static_cast<U128>(product.high) << 64) | product.low;
}

// Exponent fields 1 to 0x7FFD: normal, with room for one carry.
inline bool Ordinary(std::uint32_t exponent) { return exponent - 1u < 0x7FFDu; }

// Rounds sig.extra to nearest, ties to even, at exponent; nothing (a zero
// significand) when the result would leave the ordinary range. Whether a
// value rounds up is as good as random, so it is added, not branched on.
inline SoftExtended RoundOrdinary(std::uint16_t sign, std::int32_t exponent, std::uint64_t sig, std::uint64_t extra) {
    const auto up = static_cast<std::uint64_t>(extra > kHalf) | (static_cast<std::uint64_t>(extra == kHalf) & sig & 1u);
    sig += up;
    if (sig == 0) [[unlikely]] {  // carried into the next power of two
        sig = SoftExtended::kIntegerBit;
        ++exponent;
    }
    if (!Ordinary(static_cast<std::uint32_t>(exponent))) return SoftExtended::FromBits(0, 0);
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | static_cast<std::uint32_t>(exponent)), sig);
}

// Exponent fields 65 to 0x7FFC: a sum of two such operands, carried twice
// or normalised by up to 63 places, stays normal and finite.
inline bool Roomy(std::uint32_t exponent) { return exponent - 65u <= 0x7FFCu - 65u; }

// a + b for roomy a and b with |a| >= |b| and exponents less than 64
// apart: b's significand shifted into sig.extra loses no bit, so the sum or
// difference is exact before its one rounding. Returns nothing (a zero
// significand) on total cancellation, which the general routine signs.
inline SoftExtended SumRoomy(std::uint16_t sa, std::uint64_t ma, std::uint16_t sb, std::uint64_t mb, std::uint32_t d) {
    auto exponent = static_cast<std::int32_t>(sa & 0x7FFFu);
    const std::uint64_t high = mb >> d;
    const std::uint64_t low = (mb << 1) << (63 - d);  // the bits shifted out; 0 when d is 0
    std::uint64_t sig;
    std::uint64_t extra;
    // Carries and normalising shifts depend on the data: selected, not
    // branched on.
    if (((sa ^ sb) & 0x8000u) == 0) {
        std::uint64_t sum;
        // A carry out moves the sum one place right, the lost bit kept sticky.
        const auto carry = static_cast<std::uint64_t>(__builtin_add_overflow(ma, high, &sum));
        extra = (low >> carry) | ((sum & carry) << 63) | (low & carry);
        sig = (sum >> carry) | (carry << 63);
        exponent += static_cast<std::int32_t>(carry);
    } else {
        // (ma.0) - (high.low) in 128 bits, then normalised; only exponents at
        // most one apart cancel more than one place.
        const std::uint64_t difference = ma - high - static_cast<std::uint64_t>(low != 0);
        if (difference == 0) return SoftExtended::FromBits(0, 0);
        const int shift = __builtin_clzll(difference);
        const std::uint64_t rest = 0 - low;
        sig = (difference << shift) | ((rest >> 1) >> (63 - shift));
        extra = rest << shift;
        exponent -= shift;
    }
    sig += static_cast<std::uint64_t>(extra > kHalf) | (static_cast<std::uint64_t>(extra == kHalf) & sig & 1u);
    if (sig == 0) [[unlikely]] {  // rounded up into the next power of two
        sig = SoftExtended::kIntegerBit;
        ++exponent;
    }
    return SoftExtended::FromBits(static_cast<std::uint16_t>((sa & 0x8000u) | static_cast<std::uint32_t>(exponent)), sig);
}

// Both operands' exponent fields are looked at first: only there can a NaN be.
inline bool EitherNaN(SoftExtended a, SoftExtended b) {
    return ((a.SignExponent() & 0x7FFFu) == 0x7FFFu || (b.SignExponent() & 0x7FFFu) == 0x7FFFu) && (a.IsNaN() || b.IsNaN());
}

// The order of canonical values other than NaN as one signed integer: the
// magnitude (exponent, then significand) carrying the sign. Both zeros give 0.
inline I128 OrderKey(SoftExtended x) {
    const auto magnitude = static_cast<I128>((static_cast<U128>(x.SignExponent() & 0x7FFFu) << 64) | x.Significand());
    return x.IsNegative() ? -magnitude : magnitude;
}

}  // namespace detail

inline bool operator==(SoftExtended a, SoftExtended b) {
    return !detail::EitherNaN(a, b) && detail::OrderKey(a) == detail::OrderKey(b);
}
inline bool operator<(SoftExtended a, SoftExtended b) { return !detail::EitherNaN(a, b) && detail::OrderKey(a) < detail::OrderKey(b); }
inline bool operator<=(SoftExtended a, SoftExtended b) {
    return !detail::EitherNaN(a, b) && detail::OrderKey(a) <= detail::OrderKey(b);
}

inline SoftExtended::SoftExtended(long long value) {
    if (value > 0) {
        const auto magnitude = static_cast<std::uint64_t>(value);
        const int shift = __builtin_clzll(magnitude);
        *this = FromBits(static_cast<std::uint16_t>(16383 + 63 - shift), magnitude << shift);
    } else if (value != 0) {
        *this = detail::FromInt64(value);
    }
}

inline SoftExtended::SoftExtended(double value) {
    std::uint64_t bits;
    __builtin_memcpy(&bits, &value, sizeof bits);
    const auto exponent = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
    if (exponent - 1u < 0x7FEu) {  // normal
        se_ = static_cast<std::uint16_t>(((bits >> 48) & 0x8000u) | (exponent - 1023 + 16383));
        sig_ = kIntegerBit | (bits << 11);
    } else {
        *this = detail::FromDouble(value);
    }
}

inline SoftExtended::operator double() const {
    const std::uint32_t exponent = se_ & 0x7FFFu;
    // Normal doubles whose rounding cannot carry out of the top: the 11 low
    // bits go, to nearest with ties to even.
    if (exponent - (16383 - 1022) < 2046u && sig_ < ~std::uint64_t{0x3FF}) {
        const std::uint64_t dropped = sig_ & 0x7FFu;
        std::uint64_t m = sig_ >> 11;
        m += static_cast<std::uint64_t>(dropped > 0x400u || (dropped == 0x400u && (m & 1u)));
        const std::uint64_t bits = (static_cast<std::uint64_t>(se_ & 0x8000u) << 48) |
                                   (static_cast<std::uint64_t>(exponent - 16383 + 1023) << 52) | (m & 0xFFFFFFFFFFFFFu);
        double result;
        __builtin_memcpy(&result, &bits, sizeof result);
        return result;
    }
    return detail::ToDouble(*this);
}

HSV_EXTENDED_INLINE SoftExtended operator+(SoftExtended a, SoftExtended b) {
    const std::uint32_t ea = a.se_ & 0x7FFFu, eb = b.se_ & 0x7FFFu;
    // Both tests, without a branch between them: a data-dependent branch
    // here costs more than the second comparison.
    if (static_cast<unsigned>(detail::Roomy(ea)) & static_cast<unsigned>(detail::Roomy(eb))) {
        // The larger magnitude first: canonical normal encodings order as
        // (exponent, significand). Which one that is depends on the data, so
        // the operands are exchanged by masks.
        const std::uint64_t mask = 0 - static_cast<std::uint64_t>(
            ((static_cast<detail::U128>(ea) << 64) | a.sig_) < ((static_cast<detail::U128>(eb) << 64) | b.sig_));
        const std::uint64_t sigs = (a.sig_ ^ b.sig_) & mask;
        const std::uint64_t ses = (a.se_ ^ b.se_) & mask;
        const std::uint64_t bigSe = a.se_ ^ ses, smallSe = b.se_ ^ ses;
        const auto d = static_cast<std::uint32_t>((bigSe & 0x7FFFu) - (smallSe & 0x7FFFu));
        if (d < 64) {
            const SoftExtended r = detail::SumRoomy(static_cast<std::uint16_t>(bigSe), a.sig_ ^ sigs,
                                                       static_cast<std::uint16_t>(smallSe), b.sig_ ^ sigs, d);
            if (r.sig_ != 0) return r;
        }
    }
    return detail::Add(a, b);
}

HSV_EXTENDED_INLINE SoftExtended operator-(SoftExtended a, SoftExtended b) {
    if (b.IsNaN()) return detail::Subtract(a, b);  // a NaN keeps its sign
    return a + (-b);
}

HSV_EXTENDED_INLINE SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const std::uint32_t ea = a.se_ & 0x7FFFu, eb = b.se_ & 0x7FFFu;
    if (detail::Ordinary(ea) && detail::Ordinary(eb)) {
        detail::Words product = detail::WideProductWords(a.sig_, b.sig_);
        std::int32_t exponent = static_cast<std::int32_t>(ea + eb) - 16383 + 1;
        if (!(product.high >> 63)) {
            product = {(product.high << 1) | (product.low >> 63), product.low << 1};
            --exponent;
        }
        const SoftExtended r = detail::RoundOrdinary(static_cast<std::uint16_t>((a.se_ ^ b.se_) & 0x8000u), exponent,
                                                     product.high, product.low);
        if (r.sig_ != 0) return r;
    }
    return detail::Multiply(a, b);
}

// Inlined everywhere: most divisors are constants, whose reciprocal then folds.
HSV_EXTENDED_INLINE SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const std::uint32_t ea = a.se_ & 0x7FFFu, eb = b.se_ & 0x7FFFu;
    if (detail::Ordinary(ea) && detail::Ordinary(eb)) {
        using detail::U128;
        // The numerator is placed so that the quotient has its integer bit at 63.
        const bool shifted = a.sig_ < b.sig_;
        // Made of its two 64-bit words: a 128-bit shift is a library call on
        // 32-bit machines.
        const std::uint64_t high = shifted ? a.sig_ : a.sig_ >> 1, low = shifted ? 0 : a.sig_ << 63;
        const U128 numerator = (static_cast<U128>(high) << 64) | low;
        std::int32_t exponent = static_cast<std::int32_t>(ea) - static_cast<std::int32_t>(eb) + 16383 - (shifted ? 1 : 0);
        // The quotient from doubles, good to about 2^13, corrected once from
        // the remainder (good to one), then made exact: no 128-bit division,
        // and one division of doubles, for the divisor's reciprocal.
        const double inverse = 1 / static_cast<double>(b.sig_);
        const double estimate = static_cast<double>(a.sig_) * inverse * (shifted ? 0x1p64 : 0x1p63);
        std::uint64_t q = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
        using detail::I128;
        auto remainder = static_cast<I128>(numerator - detail::WideProduct(q, b.sig_));  // |remainder| < 2^78
        // The correction is a few thousand units, so its product with the
        // divisor is a short one; a larger one (never seen) takes the
        // general routine.
        const auto correction = static_cast<std::int64_t>(static_cast<double>(static_cast<std::int64_t>(remainder >> 16)) * 65536.0 * inverse);
        if (correction >= std::int64_t{1} << 31 || correction <= -(std::int64_t{1} << 31)) [[unlikely]]
            return detail::Divide(a, b);
        q += static_cast<std::uint64_t>(correction);
        remainder -= detail::SmallTimesWide(correction, b.sig_);
        // The quotient is now within a unit or two; at most two steps each
        // way make it exact, and anything else (never seen) takes the
        // general routine. Fixed steps, not loops: a compiler that knows the
        // divisor would turn a loop into a 128-bit division.
        for (int step = 0; step < 2; ++step) {
            if (remainder < 0) {
                --q;
                remainder += b.sig_;
            } else if (remainder >= static_cast<I128>(b.sig_)) {
                ++q;
                remainder -= b.sig_;
            }
        }
        if (remainder < 0 || remainder >= static_cast<I128>(b.sig_)) [[unlikely]]
            return detail::Divide(a, b);
        const auto r = static_cast<std::uint64_t>(remainder);
        // Twice the remainder against the divisor tells half, more or less:
        // 2r against b is r against b - r, which needs no 65th bit.
        const std::uint64_t rest = b.sig_ - r;
        const std::uint64_t extra = r == 0 ? 0 : r == rest ? detail::kHalf : r > rest ? detail::kHalf | 1u : 1u;
        const SoftExtended result = detail::RoundOrdinary(static_cast<std::uint16_t>((a.se_ ^ b.se_) & 0x8000u), exponent, q, extra);
        if (result.sig_ != 0) return result;
    }
    return detail::Divide(a, b);
}

inline std::int64_t TruncToInt64(SoftExtended x) {
    const std::uint32_t exponent = x.SignExponent() & 0x7FFFu;
    if (exponent >= 16383 && exponent < 16383 + 63) {  // 1 <= |x| < 2^63
        const auto magnitude = static_cast<std::int64_t>(x.Significand() >> (16383 + 63 - exponent));
        return x.IsNegative() ? -magnitude : magnitude;
    }
    if (exponent < 16383 && !x.IsNaN()) return 0;  // |x| < 1
    return detail::TruncToInt64(x);
}

}  // namespace extended
