#pragma once

#include <cstdint>
#include <string>

#include "picture/language.h"

namespace picture {

// What made a pixel of the drawing surface, as two lines of UTF-8 text: the
// diagram and the model coordinates passed to the conversion, then the
// colour. Empty where neither diagram paints. frontFaceHue is the face the
// side view was drawn with.
std::string ReadoutAt(int x, int y, int imageHeight, std::int32_t frontFaceHue, Language language);

}  // namespace picture
