#pragma once

#include <QString>

#include <cstdint>

// What made a pixel of the drawing surface, as two lines of text: the
// diagram and the model coordinates passed to the conversion, then the
// colour. Empty where neither diagram paints. frontFaceHue is the face the
// side view was drawn with.
QString ReadoutAt(int x, int y, int imageHeight, std::int32_t frontFaceHue);
