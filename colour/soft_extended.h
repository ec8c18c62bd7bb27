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

namespace colour {

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    // Exact: every int, int64 and double is an extended real.
    SoftExtended(int value) : SoftExtended(static_cast<long long>(value)) {}  // NOLINT: implicit, as for long double
    SoftExtended(long value) : SoftExtended(static_cast<long long>(value)) {}  // NOLINT
    SoftExtended(long long value);  // NOLINT
    SoftExtended(double value);     // NOLINT

    // Rounded to nearest, ties to even, as the x87 stores a double.
    explicit operator double() const;

    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.se_ = signExponent;
        x.sig_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return se_; }
    constexpr std::uint64_t Significand() const { return sig_; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a) { return FromBits(a.se_ ^ 0x8000u, a.sig_); }
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }

    // Ordered comparisons are false when either side is NaN; -0 equals +0.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    bool IsNaN() const { return (se_ & 0x7FFFu) == 0x7FFFu && sig_ != kIntegerBit; }
    bool IsInfinite() const { return (se_ & 0x7FFFu) == 0x7FFFu && sig_ == kIntegerBit; }
    bool IsNegative() const { return (se_ & 0x8000u) != 0; }

    static constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

private:
    std::uint64_t sig_ = 0;
    std::uint16_t se_ = 0;
};

SoftExtended Sqrt(SoftExtended x);

// Round to nearest, ties to even, and truncation toward zero, to a 64-bit
// integer: NaN gives 0 and values beyond the range saturate.
std::int64_t RoundToInt64(SoftExtended x);
std::int64_t TruncToInt64(SoftExtended x);

// x * 2^n, exactly where the result is representable (rounded otherwise).
SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n);

}  // namespace colour
