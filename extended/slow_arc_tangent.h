#pragma once

// The portable arc tangent's exact path, for the rare inputs its fast
// evaluation cannot settle: with MPFR where the build has it; where it has
// not (the web edition), a clear failure, never a result that might differ.

#include "extended/soft_extended.h"

namespace extended {

// atan2(y, x) correctly rounded to the extended format, subnormals included.
SoftExtended SlowAtan2(SoftExtended y, SoftExtended x);

}  // namespace extended
