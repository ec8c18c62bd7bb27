#include <cstdio>
#include <cstdlib>

#include "slow_arc_tangent.h"

namespace extended {

// Without MPFR there is no exact path, and a result from the fast one might
// round the other way: stop, saying why, rather than draw a different
// pixel. The drawing and the readout never get here (the tests check that
// the fast evaluation settles every pair they take).
SoftExtended SlowAtan2(SoftExtended y, SoftExtended x) {
    std::fprintf(stderr,
                 "hsv: the arc tangent of %.17g over %.17g needs the exact evaluation, which this build "
                 "lacks (it was built without MPFR); stopping rather than return a result that might "
                 "differ from other builds\n",
                 static_cast<double>(y), static_cast<double>(x));
    std::abort();
}

}  // namespace extended
