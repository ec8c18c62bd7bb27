#include "picture/cube_to_hexcone.h"

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

constexpr double kFromTheSide = 1.5;   // seconds the cube stands still, seen from the side
constexpr double kTurned = 4.5;        // the turn ends: seen along the diagonal
constexpr double kStartAzimuth = 20;   // the faces of red to yellow towards the viewer
constexpr double kEndAzimuth = -90;    // from above with red to the right, as the plan view has it

CubeToHexconeFrame Frame(double turned, bool beside, int stage, bool last) {
    // Eased in and out: the turn starts and stops gently.
    const double s = turned * turned * (3 - 2 * turned);
    double azimuth = kStartAzimuth + (kEndAzimuth - kStartAzimuth) * s;
    if (azimuth < 0) azimuth += 360;
    const render::SolidView view{render::Solid::Cube, azimuth, 90 * s, std::nullopt, std::nullopt, std::nullopt};
    const Word words[] = {Word::CubeToHexconeSide, Word::CubeToHexconeDiagonal, Word::CubeToHexconeBeside};
    return {view, beside, stage, words[stage], last};
}

}  // namespace

CubeToHexconeFrame CubeToHexconeAt(double seconds) {
    if (!(seconds > kFromTheSide)) return Frame(0, false, 0, false);
    if (seconds < kTurned) return Frame((seconds - kFromTheSide) / (kTurned - kFromTheSide), false, 1, false);
    return Frame(1, true, 2, seconds >= kCubeToHexconeSeconds);
}

CubeToHexconeFrame CubeToHexconeStage(int stage) {
    const int k = std::clamp(stage, 0, 2);
    return Frame(k == 0 ? 0 : 1, k == 2, k, k == 2);
}

}  // namespace picture
