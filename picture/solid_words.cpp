#include "picture/solid_words.h"

#include <cmath>

#include "picture/readout.h"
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

// A solid's name: "The HSV hexcone".
Word NameOf(render::Solid solid) {
    return solid == render::Solid::Hexcone         ? Word::SolidHexcone
           : solid == render::Solid::DoubleHexcone ? Word::SolidDoubleHexcone
                                                   : Word::SolidCube;
}

Word PartWord(render::SolidPart part) {
    switch (part) {
    case render::SolidPart::TopFace: return Word::PartTopFace;
    case render::SolidPart::SideFace: return Word::PartSideFace;
    case render::SolidPart::LowerCone: return Word::PartLowerSurface;
    case render::SolidPart::UpperCone: return Word::PartUpperSurface;
    case render::SolidPart::CubeFace: return Word::PartCubeFace;
    case render::SolidPart::LevelCut: return Word::PartLevelCut;
    default: return Word::PartHueSection;
    }
}

}  // namespace

std::string SolidReadout(const render::SolidView& view, int x, int y, Language language) {
    const std::optional<render::SolidSample> sample = render::SolidAt(view, x, y);
    if (!sample) return {};
    const std::string part(Text(PartWord(sample->part), language));
    std::string first;
    switch (view.solid) {
    case render::Solid::Hexcone:
        first = Say(Word::SolidReadoutHexcone, language,
                    {Decimals(sample->first, 2, language), Decimals(sample->second, 4, language),
                     ValueDecimals(sample->third, language), part});
        break;
    case render::Solid::DoubleHexcone:
        first = Say(Word::SolidReadoutDouble, language,
                    {Decimals(sample->first, 2, language), Decimals(sample->second, 4, language),
                     Decimals(sample->third, 4, language), part});
        break;
    case render::Solid::Cube:
        first = Say(Word::SolidReadoutCube, language,
                    {Decimals(sample->first, 4, language), Decimals(sample->second, 4, language),
                     Decimals(sample->third, 4, language), part});
        break;
    }
    return first + "\n" + ColourWords(sample->colour, language);
}

std::string SolidProbeReadout(const render::SolidView& view, int x, int y, Language language) {
    std::string readout = SolidReadout(view, x, y, language);
    if (readout.empty()) readout = Say(Word::Background, language, {std::to_string(x), std::to_string(y)});
    return readout;
}

std::string SolidFoundWords(const render::SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            Language language) {
    const std::optional<render::SolidPoint> point = render::SolidPointOf(view, red, green, blue);
    if (!point) return std::string(Text(Word::FoundCutAway, language));
    // Hidden where it is: inside, on the far side, or too thinly in view.
    if (!point->inView)
        return std::string(Text(point->hidden == render::Hidden::FarSide  ? Word::FoundOnTheFarSide
                                : point->hidden == render::Hidden::EdgeOn ? Word::FoundEdgeOn
                                                                          : Word::FoundInsideTheSolid,
                                language));
    return Say(Word::FoundOnTheSolid, language,
               {Say(Word::AtPixel, language, {std::to_string(point->x), std::to_string(point->y)})});
}

std::string SolidPointedWords(const render::SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                              Language language) {
    const std::optional<render::SolidPoint> point = render::SolidPointOf(view, red, green, blue);
    if (!point || !point->inView) return std::string(Text(Word::PointedHidden, language));
    return Say(Word::PointedOnTheSolid, language,
               {Say(Word::AtPixel, language, {std::to_string(point->x), std::to_string(point->y)})});
}

std::string SolidCrossPointedWords(const render::SolidView& other, bool onTheSecond, std::uint8_t red, std::uint8_t green,
                                   std::uint8_t blue, Language language) {
    const std::optional<render::SolidPoint> point = render::SolidPointOf(other, red, green, blue);
    if (!point || !point->inView)
        return std::string(Text(onTheSecond ? Word::PointedHiddenOnTheSecond : Word::PointedHiddenOnTheFirst, language));
    return Say(onTheSecond ? Word::PointedOnTheSecond : Word::PointedOnTheFirst, language,
               {Say(Word::AtPixel, language, {std::to_string(point->x), std::to_string(point->y)})});
}

std::string SolidBesideWords(render::Solid solid, Language language) {
    std::string named(Text(NameOf(solid), language));
    // Within the sentence the name is not its start: "the HLS double hexcone", "dvojna ...".
    if (!named.empty() && named[0] >= 'A' && named[0] <= 'Z') named[0] = static_cast<char>(named[0] - 'A' + 'a');
    if (named.rfind("\u0160", 0) == 0) named.replace(0, std::string("\u0160").size(), "\u0161");
    return Say(Word::SolidBeside, language, {named});
}

std::string SolidViewWords(const render::SolidView& view, Language language) {
    const Word solid = NameOf(view.solid);
    std::string cut;
    if (view.cut) {
        const Word at = view.solid == render::Solid::Hexcone         ? Word::CutAtValue
                        : view.solid == render::Solid::DoubleHexcone ? Word::CutAtLightness
                                                                     : Word::CutAtGrey;
        cut = Say(at, language, {LevelWords(*view.cut, language)});
    }
    if (view.cutBelow) {
        const Word below = view.solid == render::Solid::Hexcone         ? Word::CutBelowValue
                           : view.solid == render::Solid::DoubleHexcone ? Word::CutBelowLightness
                                                                        : Word::CutBelowGrey;
        cut += Say(below, language, {LevelWords(*view.cutBelow, language)});
    }
    std::string section;
    if (view.hueSection) {
        const double hue = OfATurn(*view.hueSection);
        section = Say(Word::HueSectionAlong, language, {Degrees(hue, language), Degrees(OfATurn(hue + 180), language)});
    }
    // The cube has no hue of its own to be seen from: it is turned.
    return Say(view.solid == render::Solid::Cube ? Word::SolidViewCube : Word::SolidView, language,
               {Text(solid, language), Degrees(OfATurn(view.azimuth), language), Elevation(view.elevation, language), cut, section});
}

std::vector<std::string> SolidsExplanation(Language language) {
    std::vector<std::string> paragraphs;
    for (const Word word : {Word::SolidsShowHexcone, Word::SolidsShowDoubleHexcone, Word::SolidsShowCube, Word::SolidsShowEdge})
        paragraphs.emplace_back(Text(word, language));
    return paragraphs;
}

std::vector<std::string> SolidExplanation(render::Solid solid, Language language) {
    switch (solid) {
    case render::Solid::Hexcone: return {std::string(Text(Word::SolidsShowHexcone, language)), std::string(Text(Word::SolidsShowEdge, language))};
    case render::Solid::DoubleHexcone: return {std::string(Text(Word::SolidsShowDoubleHexcone, language))};
    case render::Solid::Cube: return {std::string(Text(Word::SolidsShowCube, language))};
    }
    return {};
}

}  // namespace picture
