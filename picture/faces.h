#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace picture {

// The six front faces of the side view, in the order of their buttons.
struct FaceChoice {
    const char* caption;  // the four hue corners shown from left to right
    std::int32_t hue;     // the hue at the centre of the front face
};

inline constexpr std::array<FaceChoice, 6> kFaceChoices{{
    {"MRYG", 30},
    {"RYGC", 90},
    {"YGCB", 150},
    {"GCBM", 210},
    {"CBMR", 270},
    {"BMRY", 330},
}};

// The face with this caption (ASCII letters in either case), or nullptr.
const FaceChoice* FaceByCaption(std::string_view caption);

// The face centred on this hue, or nullptr.
const FaceChoice* FaceByHue(std::int32_t hue);

// The face whose centre is nearest a hue (0 to below 360).
const FaceChoice& FaceNearestHue(double hue);

}  // namespace picture
