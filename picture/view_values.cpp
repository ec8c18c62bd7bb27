#include "picture/view_values.h"

#include <cctype>
#include <optional>

#include "picture/numbers.h"
#include "picture/words.h"

namespace picture {

namespace {

bool Same(std::string_view text, std::string_view name) {
    if (text.size() != name.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != name[k]) return false;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

bool ReadViewValue(ViewValue which, std::string_view text, render::SolidView& view) {
    text = Trimmed(text);
    if (which == ViewValue::Solid) {
        if (Same(text, "hsv")) view.solid = render::Solid::Hexcone;
        else if (Same(text, "hls")) view.solid = render::Solid::DoubleHexcone;
        else if (Same(text, "rgb")) view.solid = render::Solid::Cube;
        else return false;
        return true;
    }
    const std::optional<double> number = DecimalNumber(text);
    if (!number) return false;
    switch (which) {
    case ViewValue::Azimuth: view.azimuth = *number; return true;
    case ViewValue::Elevation:
        if (*number < -90 || *number > 90) return false;
        view.elevation = *number;
        return true;
    case ViewValue::Cut:
        if (!(*number > 0) || *number > 1) return false;
        view.cut = *number;
        return true;
    case ViewValue::Section: view.hueSection = *number; return true;
    default: return false;
    }
}

std::string RefusalOf(ViewValue which, Language language) {
    switch (which) {
    case ViewValue::Solid: return std::string(Text(Word::NotASolid, language));
    case ViewValue::Elevation: return std::string(Text(Word::NotAnElevation, language));
    case ViewValue::Cut: return std::string(Text(Word::NotACut, language));
    default: return std::string(Text(Word::NotDegrees, language));
    }
}

}  // namespace picture
