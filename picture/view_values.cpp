#include "picture/view_values.h"

#include <cctype>
#include <optional>

#include "picture/numbers.h"
#include "picture/words.h"
#include "text.h"  // private to the picture's model

namespace picture {

bool ReadViewValue(ViewValue which, std::string_view text, render::SolidView& view) {
    text = Trimmed(text);
    if (which == ViewValue::Solid) {
        if (SameLetters(text, "hsv")) view.solid = render::Solid::Hexcone;
        else if (SameLetters(text, "hls")) view.solid = render::Solid::DoubleHexcone;
        else if (SameLetters(text, "rgb")) view.solid = render::Solid::Cube;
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
    case ViewValue::CutBelow:
        if (!(*number > 0) || !(*number < 1)) return false;
        view.cutBelow = *number;
        return true;
    default: return false;
    }
}

std::string RefusalOf(ViewValue which, Language language) {
    switch (which) {
    case ViewValue::Solid: return std::string(Text(Word::NotASolid, language));
    case ViewValue::Elevation: return std::string(Text(Word::NotAnElevation, language));
    case ViewValue::Cut: return std::string(Text(Word::NotACut, language));
    case ViewValue::CutBelow: return std::string(Text(Word::NotACutBelow, language));
    default: return std::string(Text(Word::NotDegrees, language));
    }
}

std::string EmptySlabWords(const render::SolidView& view, Language language) {
    if (!view.cutBelow || *view.cutBelow < view.cut.value_or(1)) return {};
    return Say(Word::SlabIsEmpty, language, {LevelWords(*view.cutBelow, language), LevelWords(view.cut.value_or(1), language)});
}

}  // namespace picture
