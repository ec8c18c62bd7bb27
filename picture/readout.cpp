#include "picture/readout.h"

#include <cstdio>

#include "render/plan_view.h"
#include "render/side_view.h"

namespace picture {

namespace {

// Correctly rounded decimals, as the C library prints them; the numbers
// never exceed a few characters.
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string ColourLine(colour::TColor c) {
    const int r = colour::RedOf(c), g = colour::GreenOf(c), b = colour::BlueOf(c);
    char text[48];
    std::snprintf(text, sizeof text, "R %d, G %d, B %d (#%06X)", r, g, b, static_cast<unsigned>(r << 16 | g << 8 | b));
    return text;
}

// The value's shortest decimal form; the plan view always passes 1.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

const char* ConeName(render::Cone cone) { return cone == render::Cone::Lower ? "lower cone" : "upper cone"; }

const char* FaceName(render::Face face) {
    switch (face) {
    case render::Face::Left: return "left face";
    case render::Face::Front: return "front face";
    case render::Face::Right: return "right face";
    }
    return "";
}

const char* const kDegree = "\u00B0";

}  // namespace

std::string ReadoutAt(int x, int y, int imageHeight, std::int32_t frontFaceHue) {
    // The two diagrams never share a pixel.
    if (const auto plan = render::PlanViewAt(x, y, imageHeight))
        return "Tloris: H " + Fixed(plan->hue, 2) + kDegree + ", S " + Fixed(plan->saturation, 4) + ", V " +
               Number(plan->value) + "\n" + ColourLine(plan->colour);
    if (const auto side = render::SideViewAt(x, y, frontFaceHue))
        return "Stranski ris: H " + Fixed(side->hue, 2) + kDegree + ", L " + Fixed(side->lightness, 4) + ", S " +
               Fixed(side->saturation, 4) + ", " + ConeName(side->cone) + ", " + FaceName(side->face) + "\n" +
               ColourLine(side->colour);
    return {};
}

}  // namespace picture
