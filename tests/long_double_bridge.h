#pragma once

// Tests compare the extended type with long double, which on x86-64 is the
// same x87 format (the native path, and the portable path's reference).
// Where long double is another format the bridge rounds through doubles,
// which is close enough for tests with tolerances; the exact comparisons
// skip themselves there.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "extended/extended.h"

namespace testing_bridge {

inline constexpr bool kLongDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

inline extended::Extended ToExtended(long double x) {
#if defined(HSV_EXTENDED_PORTABLE)
    if constexpr (kLongDoubleIsX87) {
        std::uint64_t sig;
        std::uint16_t se;
        std::memcpy(&sig, &x, sizeof sig);
        std::memcpy(&se, reinterpret_cast<const char*>(&x) + sizeof sig, sizeof se);
        return extended::Extended::FromBits(se, sig);
    } else {
        const auto hi = static_cast<double>(x);
        if (!std::isfinite(hi)) return extended::Extended(hi);
        return extended::Extended(hi) + extended::Extended(static_cast<double>(x - hi));
    }
#else
    return x;
#endif
}

inline long double ToLongDouble(extended::Extended x) {
#if defined(HSV_EXTENDED_PORTABLE)
    if constexpr (kLongDoubleIsX87) {
        long double result = 0;
        const std::uint64_t sig = x.Significand();
        const std::uint16_t se = x.SignExponent();
        std::memcpy(&result, &sig, sizeof sig);
        std::memcpy(reinterpret_cast<char*>(&result) + sizeof sig, &se, sizeof se);
        return result;
    } else {
        const auto hi = static_cast<double>(x);
        if (!std::isfinite(hi)) return hi;
        return static_cast<long double>(hi) + static_cast<double>(x - extended::Extended(hi));
    }
#else
    return x;
#endif
}

}  // namespace testing_bridge
