#pragma once

// The software format's operands for checking it against the x87: the edge
// values and a generator of random operands that makes ties, carries into
// the exponent, cancellation, the extreme exponents, subnormals, signed
// zeros, infinities and NaNs likely; and how a value is printed. Shared by
// the comparisons with the x87 itself and by the recorder whose results the
// machines without one replay.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "extended/soft_extended.h"

namespace x87_operands {

using extended::SoftExtended;

// x87 values as (sign and exponent, significand).
inline SoftExtended Bits(std::uint16_t se, std::uint64_t sig) { return SoftExtended::FromBits(se, sig); }

inline std::string Hex(SoftExtended x) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.SignExponent(), static_cast<unsigned long long>(x.Significand()));
    return text;
}

inline bool Same(SoftExtended a, SoftExtended b) { return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand(); }

// The edge values: zeros, subnormals, the normal range's ends, values
// around one, infinities, quiet and signalling NaNs with payloads.
inline std::vector<SoftExtended> EdgeValues() {
    const std::uint64_t J = SoftExtended::kIntegerBit;
    std::vector<SoftExtended> magnitudes = {
        Bits(0, 0),                            // zero
        Bits(0, 1),                            // the smallest subnormal
        Bits(0, 0x7FFFFFFFFFFFFFFF),           // the largest subnormal
        Bits(0, 0x4000000000000000),           // a subnormal half the smallest normal
        Bits(1, J),                            // the smallest normal
        Bits(1, J | 1),
        Bits(0x3FFF, J),                       // 1
        Bits(0x3FFF, J | 1),                   // 1 + ulp
        Bits(0x3FFE, 0xFFFFFFFFFFFFFFFF),      // 1 - ulp/2
        Bits(0x3FFF, 0xC000000000000000),      // 1.5
        Bits(0x3FFF, 0xFFFFFFFFFFFFFFFF),      // 2 - ulp
        Bits(0x4000, J),                       // 2
        Bits(0x403E, J),                       // 2^63
        Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF),      // the largest finite
        Bits(0x7FFE, J),
        Bits(0x7FFF, J),                       // infinity
        Bits(0x7FFF, 0xC000000000000000),      // quiet NaN
        Bits(0x7FFF, 0xC000000000000123),      // quiet NaN with a payload
        Bits(0x7FFF, 0x8000000000000456),      // signalling NaN
        Bits(0x2000, 0xAAAAAAAAAAAAAAAA),
        Bits(0x5FFF, 0x8000000000000001),
    };
    std::vector<SoftExtended> values;
    for (const SoftExtended m : magnitudes) {
        values.push_back(m);
        values.push_back(-m);
    }
    return values;
}

// The random operands: each draws a sign, an exponent from one of several
// ranges and a significand with a pattern that makes ties and carries likely.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    SoftExtended Next(const SoftExtended* near = nullptr) {
        const std::uint64_t J = SoftExtended::kIntegerBit;
        const unsigned kind = Pick(100);
        std::uint64_t sig = Significand();
        std::uint16_t exponent;
        if (kind < 2) return Special();
        if (kind < 35 && near != nullptr) {
            // Close to the other operand: cancellation and ties in sums.
            const int e = near->SignExponent() & 0x7FFF;
            exponent = static_cast<std::uint16_t>(std::clamp(e + static_cast<int>(Pick(130)) - 65, 0, 0x7FFE));
            if (Pick(4) == 0) sig = near->Significand() ^ (std::uint64_t{1} << Pick(64));
        } else if (kind < 50) {
            exponent = static_cast<std::uint16_t>(Pick(140));  // subnormal and tiny
        } else if (kind < 60) {
            exponent = static_cast<std::uint16_t>(0x7FFE - Pick(140));  // near overflow
        } else if (kind < 65) {
            exponent = static_cast<std::uint16_t>(0x3FFF - 8200 + Pick(16400));  // products that land at the ends
        } else {
            exponent = static_cast<std::uint16_t>(0x3FFF - 70 + Pick(140));
        }
        sig = exponent == 0 ? sig & ~J : sig | J;
        return Bits(static_cast<std::uint16_t>(exponent | (Pick(2) ? 0x8000 : 0)), sig);
    }

private:
    unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

    std::uint64_t Significand() {
        switch (Pick(6)) {
        case 0: return ~std::uint64_t{0} << Pick(64);                 // ones then zeros
        case 1: return (std::uint64_t{1} << 63) | (~std::uint64_t{0} >> Pick(64));  // a run of ones at the bottom
        case 2: return (random_() >> Pick(64)) << Pick(40);           // short significands: exact results
        default: return random_();
        }
    }

    SoftExtended Special() {
        const std::vector<SoftExtended> edges = EdgeValues();
        return edges[Pick(static_cast<unsigned>(edges.size()))];
    }

    std::mt19937_64 random_;
};

}  // namespace x87_operands
