#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "picture/colour_names.h"
#include "picture/language.h"

namespace picture {

// "How is it computed?": a conversion worked step by step, one sentence a
// step, from the working values the conversions themselves keep while they
// compute (never a second copy of their arithmetic), so that the steps and
// the picture cannot disagree. Extended values are written from their bits
// with up to 20 significant digits (fewer where the value is exact), the
// same on every build.

// What is asked about.
struct ExplainHsv {  // the plan view's conversion
    double hue;
    double saturation;
    double value;
};
struct ExplainHls {  // the side view's conversion
    double hue;
    double lightness;
    double saturation;
};
struct ExplainPixel {  // a pixel of the picture
    int x;
    int y;
};
struct ExplainColour {  // a colour as Find a colour takes it
    Rgb colour;
    std::string asTyped;
};
using ExplainRequest = std::variant<ExplainHsv, ExplainHls, ExplainPixel, ExplainColour>;

// Reads "hsv H S V", "hls H L S", "pixel X Y" or a colour; on a mistake,
// the one sentence that says what is wrong. Numbers take a decimal point
// or a decimal comma.
std::variant<ExplainRequest, std::string> ParseExplainRequest(std::string_view text, Language language);

// The steps, each a sentence without its number. frontFaceHue is the side
// view's face, for a pixel or a colour.
std::vector<std::string> HsvSteps(double hue, double saturation, double value, Language language);
std::vector<std::string> HlsSteps(double hue, double lightness, double saturation, Language language);
std::vector<std::string> PixelSteps(int x, int y, int imageHeight, std::int32_t frontFaceHue, Language language);
std::vector<std::string> ColourSteps(Rgb colour, std::string_view asTyped, int imageHeight, std::int32_t frontFaceHue,
                                     Language language);
std::vector<std::string> StepsFor(const ExplainRequest& request, int imageHeight, std::int32_t frontFaceHue, Language language);

// The steps as numbered lines, "1. ...", each ended by a newline.
std::string NumberedSteps(const std::vector<std::string>& steps);

// A value the user gave, said back safely: control characters, escapes
// and bidirectional controls shown as \u{...}, cut to 60 characters with
// "…" after them.
std::string SaidBack(std::string_view text);

}  // namespace picture
