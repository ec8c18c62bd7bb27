#pragma once

#include <cstdint>
#include <string>

#include "colour/colour.h"
#include "picture/language.h"

namespace picture {

// What made a pixel of the drawing surface, as two lines of UTF-8 text: the
// diagram and the model coordinates passed to the conversion, then the
// colour. Empty where neither diagram paints. frontFaceHue is the face the
// side view was drawn with.
std::string ReadoutAt(int x, int y, int imageHeight, std::int32_t frontFaceHue, Language language);

// A colour as the readout's second line writes it: "R 255, G 2, B 2 (#FF0202)".
std::string ColourWords(colour::TColor colour, Language language);

}  // namespace picture
