#pragma once

#include <string>

#include "extended/extended.h"

namespace extended {

// An extended real in decimal, from its exact binary value: rounded to
// nearest (ties to even) at `significant` significant digits, written in
// positional notation with a '.' and without trailing zeros, so that an
// exact value shows as it is ("127.5", "1") and an inexact one shows what
// its truncation acts on ("152.99999999999999434"). Every build writes the
// same digits: they come from the value's bits, not from a C library.
// NaN and the infinities are "NaN", "inf" and "-inf".
std::string ExactDecimal(Extended x, int significant = 20);

// x rounded to nearest (ties to even) at `decimals` places after the point
// and written with exactly that many, from its exact value, as C's "%.*f"
// writes it ("-0.00" for a small negative): the same digits on every build.
std::string FixedDecimal(Extended x, int decimals);

}  // namespace extended
