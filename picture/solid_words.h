#pragma once

#include <string>

#include "picture/language.h"
#include "render/solid.h"

namespace picture {

// What a view of a solid shows, in one sentence: "The HLS double hexcone
// seen from hue 30°, 20° above, cut at L 0.50."
std::string SolidViewWords(const render::SolidView& view, Language language);

}  // namespace picture
