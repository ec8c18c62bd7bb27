#include <cstdio>
#include <cstdlib>
#include <string>

#include "decimal.h"
#include "slow_arc_tangent.h"

namespace extended {

// Without MPFR there is no exact path, and a result from the fast one might
// round the other way: stop, saying why, rather than draw a different
// pixel. The drawing and the readout never get here (the tests check that
// the fast evaluation settles every pair they take).
SoftExtended SlowAtan2(SoftExtended y, SoftExtended x) {
    // Written without the C library's formatting, which the page's core leaves out.
    const std::string message = "hsv: the arc tangent of " + ExactDecimal(y) + " over " + ExactDecimal(x) +
                                " needs the exact evaluation, which this build lacks (it was built without MPFR); "
                                "stopping rather than return a result that might differ from other builds\n";
    std::fputs(message.c_str(), stderr);
    std::abort();
}

}  // namespace extended
