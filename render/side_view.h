#pragma once

#include <cstdint>

#include "gui/t_canvas.h"

namespace render {

// The HLS double hexcone seen from beside it: the face centred on the hue
// frontFaceHue in front, its two neighbours obliquely to the left and right,
// black at the bottom tip, white at the top. frontFaceHue is read afresh at
// every point. The painted pixels are the same for every face.
void DrawSideView(TCanvas& canvas, const std::int32_t& frontFaceHue);

}  // namespace render
