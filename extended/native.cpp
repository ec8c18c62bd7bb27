#include "extended/native.h"

namespace extended::detail {

std::int64_t Saturated(long double x) {
    if (std::isnan(x)) return 0;
    return x > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace extended::detail
