#pragma once

// The hue that eight-bit channels show, for tests that check what colour a
// pixel has rather than its exact bytes.

#include <algorithm>
#include <cmath>

namespace testing_hue {

// Degrees, by the usual max/min formula.
inline double HueOf(int r, int g, int b) {
    const int hi = std::max({r, g, b});
    const double d = hi - std::min({r, g, b});
    if (hi == r) return 60 * std::fmod((g - b) / d + 6, 6);
    if (hi == g) return 60 * ((b - r) / d + 2);
    return 60 * ((r - g) / d + 4);
}

inline double AngularDistance(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360);
    return std::min(d, 360 - d);
}

}  // namespace testing_hue
