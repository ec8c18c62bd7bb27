#pragma once

// The portable path's arc tangent. Include extended/extended.h, which
// chooses the path; tests of the portable path include this for the count.

#include <cstdint>

#include "extended/soft_extended.h"

namespace extended {

// The two-argument arc tangent of y over x in radians, from -pi to pi,
// correctly rounded to the extended format for every input (C99's rules
// for zeros, infinities and NaN). A fast evaluation at about twice double
// precision settles almost every input; the rest go to MPFR.
SoftExtended Atan2(SoftExtended y, SoftExtended x);

// How many arc tangents so far needed MPFR.
std::uint64_t Atan2SlowEvaluations();

}  // namespace extended
