#pragma once

#include <optional>
#include <string_view>

#include "picture/colour_names.h"

namespace picture {

// A colour in one of CSS's functional notations, as a style sheet writes
// it: rgb() and rgba() (numbers from 0 to 255 or percentages), hsl() and
// hsla() (a hue as a number of degrees or an angle in deg, grad, rad or
// turn; saturation and lightness as percentages, or numbers in the
// space-separated form), and hwb(); each in the space-separated form
// (`rgb(255 128 0 / 50%)`) and, but for hwb(), the comma-separated one
// (`hsl(30, 100%, 50%)`). An alpha is read and left aside: the colour is
// the one painted at full opacity. Channels are rounded to the nearest
// whole number, as browsers do. Nothing for anything else.
std::optional<Rgb> CssFunctionColour(std::string_view text);

}  // namespace picture
