#pragma once

// The extended real: 64-bit significand, 15-bit exponent, the x87 80-bit
// format, in which every colour of this program is computed.
//
// Where long double is that format (x86-64 with g++ or clang) it is long
// double itself, the native path. Everywhere else, and on x86-64 when built
// with -DHSV_EXTENDED=portable, it is SoftExtended, the same format in
// software, so that every machine draws the same pixels.
//
// Each path's header gives the same names: Extended, kPi, Sqrt, Atan2,
// Round, Trunc, OneMinus and ChannelByte. The build chooses one.

#include <cstdint>

#if defined(HSV_EXTENDED_PORTABLE)
#include "extended/portable.h"
#else
#include "extended/native.h"
#endif

namespace extended {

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

}  // namespace extended
