#pragma once

#include <numbers>

namespace render {

// Radians to degrees at extended precision, multiplying before dividing.
inline long double Degrees(long double radians) {
    return radians * 180 / std::numbers::pi_v<long double>;
}

}  // namespace render
