#include "picture/solid_words.h"

#include <cmath>

#include "picture/words.h"

namespace picture {

namespace {

// Degrees as a reader writes them: whole where they are whole, else to a tenth.
std::string Degrees(double degrees, Language language) {
    const double tenths = std::round(degrees * 10) / 10;
    return Decimals(tenths, tenths == std::round(tenths) ? 0 : 1, language);
}

// A hue of a turn, 0 to 360.
double OfATurn(double hue) {
    double h = std::fmod(hue, 360.0);
    if (h < 0) h += 360;
    return std::round(h * 10) / 10 >= 360 ? 0 : h;
}

std::string Elevation(double elevation, Language language) {
    if (elevation >= 90) return std::string(Text(Word::ElevationTop, language));
    if (elevation <= -90) return std::string(Text(Word::ElevationBottom, language));
    if (elevation == 0) return std::string(Text(Word::ElevationLevel, language));
    return Say(elevation > 0 ? Word::ElevationAbove : Word::ElevationBelow, language, {Degrees(std::fabs(elevation), language)});
}

}  // namespace

std::string SolidViewWords(const render::SolidView& view, Language language) {
    const Word solid = view.solid == render::Solid::Hexcone         ? Word::SolidHexcone
                       : view.solid == render::Solid::DoubleHexcone ? Word::SolidDoubleHexcone
                                                                    : Word::SolidCube;
    std::string cut;
    if (view.cut) {
        const Word at = view.solid == render::Solid::Hexcone         ? Word::CutAtValue
                        : view.solid == render::Solid::DoubleHexcone ? Word::CutAtLightness
                                                                     : Word::CutAtGrey;
        cut = Say(at, language, {Decimals(*view.cut, 2, language)});
    }
    std::string section;
    if (view.hueSection) {
        const double hue = OfATurn(*view.hueSection);
        section = Say(Word::HueSectionAlong, language, {Degrees(hue, language), Degrees(OfATurn(hue + 180), language)});
    }
    return Say(Word::SolidView, language,
               {Text(solid, language), Degrees(OfATurn(view.azimuth), language), Elevation(view.elevation, language), cut, section});
}

}  // namespace picture
