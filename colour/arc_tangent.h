#pragma once

#include <cstdint>

#include "colour/extended.h"

namespace colour {

#if defined(HSV_EXTENDED_PORTABLE)

// The two-argument arc tangent of y over x in radians, from -pi to pi,
// correctly rounded to the extended format for every input (C99's rules
// for zeros, infinities and NaN). A fast evaluation at about twice double
// precision settles almost every input; the rest go to MPFR.
Extended Atan2(Extended y, Extended x);

// How many arc tangents so far needed MPFR.
std::uint64_t Atan2SlowEvaluations();

#else

// The x87's own arc tangent, through the C library.
inline Extended Atan2(Extended y, Extended x) { return std::atan2(y, x); }

#endif

}  // namespace colour
