#pragma once

#include "picture/words.h"
#include "render/solid.h"

namespace picture {

// "From the cube to the hexcone", the hexcone drawn out of the cube in
// three stages: the RGB cube from the side, standing on its black corner;
// the cube tilted and turned until it is seen along its grey diagonal from
// white (red's corner to the right); the HSV hexcone beside it, seen from
// above the same way. Each frame is an exact view; only the view moves.
struct CubeToHexconeFrame {
    render::SolidView view;  // the cube's
    bool hexconeBeside;      // the hexcone beside it, in the same view
    int stage;               // 0, 1 or 2
    Word words;              // the stage's sentence
    bool last;               // the end, where it stays
};
inline constexpr double kCubeToHexconeSeconds = 6;
// The frame at a time from the start, in seconds; the last from
// kCubeToHexconeSeconds on.
CubeToHexconeFrame CubeToHexconeAt(double seconds);
// Without motion (as the reader's setting asks): each stage's view at its
// end, stage 0, 1 or 2.
CubeToHexconeFrame CubeToHexconeStage(int stage);

}  // namespace picture
