#include "colour/extended.h"

#include <cmath>

namespace colour::detail {

namespace {

// Limits beyond which a long double cannot be held by an int64.
std::int64_t Saturated(long double x) {
    if (std::isnan(x)) return 0;
    return x > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

bool FitsInt64(long double x) { return x >= -kInt64Limit && x < kInt64Limit; }

}  // namespace

std::int64_t SlowRound(long double x) {
    const long double r = std::nearbyint(x);  // ties to even in the default mode
    return FitsInt64(r) ? static_cast<std::int64_t>(r) : Saturated(r);
}

std::int64_t SlowTrunc(long double x) {
    return FitsInt64(x) ? static_cast<std::int64_t>(x) : Saturated(x);
}

}  // namespace colour::detail
