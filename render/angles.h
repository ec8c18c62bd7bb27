#pragma once

#include "colour/extended.h"

namespace render {

// Radians to degrees at extended precision, multiplying before dividing.
inline colour::Extended Degrees(colour::Extended radians) { return radians * 180 / colour::kPi; }

}  // namespace render
