#pragma once

#include <optional>
#include <string_view>

namespace picture {

// A decimal number as a person writes it, whatever the C library's locale:
// an optional sign, digits with at most one decimal point (or comma), an
// optional exponent, and nothing else; "inf", "nan" and hexadecimal are not
// numbers here. Correctly rounded; one too small for a double is 0 (or the
// nearest subnormal), one too large is none.
std::optional<double> DecimalNumber(std::string_view text);

// The same for digits already known to be a decimal number (a sign,
// digits, a point, an exponent): correctly rounded, an underflow 0 (or the
// nearest subnormal), an overflow the infinity of its sign.
double DecimalValue(std::string_view digits);

}  // namespace picture
