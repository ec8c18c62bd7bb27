#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace picture {

// The six front faces of the side view, in the order of their buttons.
struct FaceChoice {
    const char* caption;  // the four hue corners shown from left to right
    std::int32_t hue;     // the hue at the centre of the front face
    const char* faces;    // the three faces in view, as a screen reader says them
};

inline constexpr std::array<FaceChoice, 6> kFaceChoices{{
    {"MRYG", 30, "magenta to red, red to yellow, yellow to green"},
    {"RYGC", 90, "red to yellow, yellow to green, green to cyan"},
    {"YGCB", 150, "yellow to green, green to cyan, cyan to blue"},
    {"GCBM", 210, "green to cyan, cyan to blue, blue to magenta"},
    {"CBMR", 270, "cyan to blue, blue to magenta, magenta to red"},
    {"BMRY", 330, "blue to magenta, magenta to red, red to yellow"},
}};

// The face with this caption (ASCII letters in either case), or nullptr.
const FaceChoice* FaceByCaption(std::string_view caption);

// The face centred on this hue, or nullptr.
const FaceChoice* FaceByHue(std::int32_t hue);

}  // namespace picture
