#pragma once

#include <string>
#include <string_view>

#include "picture/language.h"
#include "render/solid.h"

namespace picture {

// The values that name a view of a solid, on the command line (--solid,
// --azimuth, --elevation, --cut, --hue-section) and in the page's address
// (solid, azimuth, elevation, cut, section), read by one set of rules: a
// solid is hsv, hls or rgb (in either case); the numbers are decimal
// numbers (a point or a comma, no hexadecimal, no infinity); an azimuth
// and a section's hue any finite number of degrees, an elevation from -90
// to 90, a cut above 0 and at most 1, a cut from below above 0 and below 1.
enum class ViewValue { Solid, Azimuth, Elevation, Cut, Section, CutBelow };

// Sets what text says into view; false, the view unchanged, where the
// rules refuse it.
bool ReadViewValue(ViewValue which, std::string_view text, render::SolidView& view);

// Why a value was refused, as a phrase: "not a number of degrees from -90
// to 90".
std::string RefusalOf(ViewValue which, Language language);

// Where a cut from below leaves nothing, being at or above the cut from
// above (1 where there is none): the sentence that says so; else empty.
std::string EmptySlabWords(const render::SolidView& view, Language language);

}  // namespace picture
