#pragma once

#include "extended/extended.h"

namespace render {

// Radians to degrees at extended precision, multiplying before dividing.
// Always inlined: on wasm32 a call moves the extended reals through memory.
[[gnu::always_inline]] inline extended::Extended Degrees(extended::Extended radians) { return radians * 180 / extended::kPi; }

}  // namespace render
