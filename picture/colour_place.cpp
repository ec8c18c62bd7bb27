#include "picture/colour_place.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "colour/inverse.h"
#include "picture/css_colour.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "render/tilt.h"
#include "text.h"  // private to the picture's model

namespace picture {

namespace {


std::string Pixel(int x, int y, Language language) {
    return Say(Word::AtPixel, language, {std::to_string(x), std::to_string(y)});
}

std::optional<Rgb> Hexadecimal(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    int values[6];
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(digits[k])));
        if (c >= '0' && c <= '9') values[k] = c - '0';
        else if (c >= 'a' && c <= 'f') values[k] = c - 'a' + 10;
        else return std::nullopt;
    }
    const auto channel = [&](int k) {
        return static_cast<std::uint8_t>(digits.size() == 3 ? values[k] * 17 : values[2 * k] * 16 + values[2 * k + 1]);
    };
    return Rgb{channel(0), channel(1), channel(2)};
}

// Three whole numbers from 0 to 255, apart by spaces or commas.
std::optional<Rgb> ThreeNumbers(std::string_view text) {
    std::vector<int> numbers;
    std::size_t k = 0;
    while (k < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[k])) || text[k] == ',') {
            ++k;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
        // At most three digits are read into the number, so that no run of
        // digits, however long, can overflow it.
        int value = 0, digits = 0;
        for (; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k, ++digits)
            if (digits < 3) value = value * 10 + (text[k] - '0');
        if (digits > 3 || value > 255) return std::nullopt;
        numbers.push_back(value);
    }
    if (numbers.size() != 3) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(numbers[0]), static_cast<std::uint8_t>(numbers[1]),
               static_cast<std::uint8_t>(numbers[2])};
}

// The angle between two hues of a turn (0 to 360), 0 to 180 degrees.
double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return d > 180 ? 360 - d : d;
}

// A hue of a turn relative to the front face's centre, -180 (inclusive) to 180.
double RelativeHue(double hue, std::int32_t frontFaceHue) {
    double d = hue - frontFaceHue;
    if (d < -180) d += 360;
    if (d >= 180) d -= 360;
    return d;
}

}  // namespace

std::optional<Rgb> ParseColour(std::string_view text) {
    const std::string_view entry = Trimmed(text);
    std::optional<Rgb> colour;
    if (!entry.empty() && entry.front() == '#') colour = Hexadecimal(entry.substr(1));
    if (!colour) colour = ThreeNumbers(entry);
    if (!colour && entry.size() == 6) colour = Hexadecimal(entry);
    if (!colour) colour = ColourByName(entry);
    if (!colour) colour = CssFunctionColour(entry);
    return colour;
}

std::string NoColourWords(Language language) { return std::string(Text(Word::NoColour, language)); }

std::string HexName(Rgb colour) {
    return "#" + Hexadecimal(static_cast<std::uint32_t>(colour.r << 16 | colour.g << 8 | colour.b), 6);
}

HexconePlace PlaceInHexcone(Rgb colour) {
    const int largest = std::max({colour.r, colour.g, colour.b});
    const int smallest = std::min({colour.r, colour.g, colour.b});
    if (largest == 0) return HexconePlace::Apex;
    if (largest == smallest) return largest == 255 ? HexconePlace::TopCentre : HexconePlace::Axis;
    if (largest == 255) return smallest == 0 ? HexconePlace::TopEdge : HexconePlace::TopFace;
    return smallest == 0 ? HexconePlace::SideFace : HexconePlace::Inside;
}

DoubleHexconePlace PlaceInDoubleHexcone(Rgb colour) {
    const int largest = std::max({colour.r, colour.g, colour.b});
    const int smallest = std::min({colour.r, colour.g, colour.b});
    if (largest == smallest)
        return largest == 0 ? DoubleHexconePlace::BottomTip : largest == 255 ? DoubleHexconePlace::TopTip : DoubleHexconePlace::Axis;
    // S is the spread over 2L below mid-lightness and over 2 - 2L above it:
    // 1 exactly where the smallest channel is 0 or the largest is 255.
    return smallest == 0 || largest == 255 ? DoubleHexconePlace::Surface : DoubleHexconePlace::Inside;
}

PlanPlace PlaceInPlanView(Rgb colour, int imageHeight) {
    const colour::HsvCoordinates hsv = colour::RgbToHsv(colour.r, colour.g, colour.b);
    // The drawing's own rule: the angle the hue, the distance 115 S.
    // The same sine and cosine on every machine (the C library's differ in their last bit).
    const render::SineCosine angle = render::SineCosineOfDegrees(hsv.hue);
    const double distance = 115 * hsv.saturation;
    const int j = static_cast<int>(std::lround(distance * angle.cosine));
    const int i = static_cast<int>(std::lround(distance * angle.sine));
    const int x = j + 120, y = imageHeight / 2 - i;
    PlanPlace place{hsv.hue, hsv.saturation, hsv.value, x, y, render::PlanViewAt(x, y, imageHeight).has_value()};
    place.model = PlaceInHexcone(colour);
    // A primary or secondary at S 1: its channels only 0 and one other value.
    const int largest = std::max({colour.r, colour.g, colour.b});
    const auto cornerChannel = [&](int c) { return c == 0 || c == largest; };
    place.atCorner = place.model != HexconePlace::Apex && std::min({colour.r, colour.g, colour.b}) == 0 && cornerChannel(colour.r) &&
                     cornerChannel(colour.g) && cornerChannel(colour.b);
    return place;
}

std::string PlanPlaceWords(const PlanPlace& place, Language language) {
    std::string words =
        Say(Word::PlanPlace, language,
            {Decimals(place.hue, 2, language), Decimals(place.saturation, 4, language), ValueDecimals(place.value, language),
             Pixel(place.x, place.y, language)});
    const std::string fraction = Decimals(place.saturation, 2, language);
    switch (place.model) {
    case HexconePlace::Apex: words += Text(Word::HexconeApex, language); break;
    case HexconePlace::Axis: words += Text(Word::HexconeAxis, language); break;
    case HexconePlace::TopCentre: words += Text(Word::HexconeTopCentre, language); break;
    case HexconePlace::TopEdge: words += Text(Word::HexconeTopEdge, language); break;
    case HexconePlace::TopFace: words += Say(Word::HexconeTopFace, language, {fraction}); break;
    case HexconePlace::SideFace: words += Text(Word::HexconeSideFace, language); break;
    case HexconePlace::Inside: words += Say(Word::HexconeInside, language, {fraction}); break;
    }
    const bool darker = place.value < 1;
    if (place.inHexagon) return words + std::string(Text(darker ? Word::PlanAtFullValue : Word::PlanPaintsIt, language));
    words += Text(place.atCorner ? Word::PlanCornerNotPainted : Word::PlanBeyondTheHexagon, language);
    return darker ? words + std::string(Text(Word::PlanDarkerToo, language)) : words;
}

SidePlace PlaceInSideView(Rgb colour, std::int32_t frontFaceHue) {
    const colour::HlsCoordinates hls = colour::RgbToHls(colour.r, colour.g, colour.b);
    SidePlace place{hls.hue, hls.lightness, hls.saturation, SidePlace::Where::WithItsSaturation};
    place.model = PlaceInDoubleHexcone(colour);
    place.grey = hls.saturation == 0;
    const bool lower = hls.lightness <= 0.5;
    const int l = static_cast<int>(std::lround(115 * (lower ? hls.lightness : 1 - hls.lightness)));
    if (l < 1) {
        place.where = lower ? SidePlace::Where::BottomTip : SidePlace::Where::TopTip;
        return place;
    }
    // A grey lies on the axis, behind the front face's centre.
    const double relative = place.grey ? 0 : RelativeHue(hls.hue, frontFaceHue);
    render::Face face;
    if (relative > 90 || relative < -90) {
        place.where = SidePlace::Where::FarSide;
        place.toFront = &FaceNearestHue(hls.hue);
        return place;
    }
    face = relative > 30 ? render::Face::Right : relative < -30 ? render::Face::Left : render::Face::Front;
    const render::Cone cone = lower ? render::Cone::Lower : render::Cone::Upper;
    // The offset at this level whose hue, as the drawing works it out, is
    // nearest the colour's: the face's hue grows with the arc tangent of
    // the offset over the depth, so the offset is about the depth times the
    // tangent of the hue's angle from the face's centre, and the nearest is
    // that one or a neighbour.
    const double fromCentre = relative - (face == render::Face::Right ? 60 : face == render::Face::Left ? -60 : 0);
    const double depth = static_cast<double>(render::SideViewDepth(l));
    const render::SineCosine turn = render::SineCosineOfDegrees(fromCentre);
    const int estimate = static_cast<int>(std::lround(depth * turn.sine / turn.cosine));
    int best = 0;
    double nearest = 1e9;
    for (int j = estimate - 1; !place.grey && j <= estimate + 1; ++j) {
        const int offset = std::clamp(j, 1 - l, l - 1);
        const double distance = HueDistance(render::SideViewHueOf({l, offset, cone, face}, frontFaceHue), hls.hue);
        if (distance < nearest) {
            nearest = distance;
            best = offset;
        }
    }
    const render::SidePixel pixel = render::SideViewPixelOf({l, best, cone, face});
    place.x = pixel.x;
    place.y = pixel.y;
    place.cone = lower ? Word::LowerCone : Word::UpperCone;
    place.face = face == render::Face::Left ? Word::LeftFace : face == render::Face::Right ? Word::RightFace : Word::FrontFace;
    place.faceSaturation = render::SideViewSaturationOf(l, best);
    // Within a step of the face's saturation (one pixel over 115, as much as
    // the colour's 8-bit channels leave uncertain), the colour is on it.
    const double step = 1.0 / 115;
    place.where = std::fabs(place.faceSaturation - hls.saturation) <= step ? SidePlace::Where::WithItsSaturation
                                                                          : SidePlace::Where::OtherSaturation;
    return place;
}

std::string SidePlaceWords(const SidePlace& place, Language language) {
    std::string words = Say(Word::SidePlace, language,
                            {Decimals(place.hue, 2, language), Decimals(place.lightness, 4, language),
                             Decimals(place.saturation, 4, language)});
    switch (place.model) {
    case DoubleHexconePlace::BottomTip: words += Text(Word::DoubleBottomTip, language); break;
    case DoubleHexconePlace::TopTip: words += Text(Word::DoubleTopTip, language); break;
    case DoubleHexconePlace::Axis: words += Text(Word::DoubleAxis, language); break;
    case DoubleHexconePlace::Surface: words += Text(Word::DoubleSurface, language); break;
    case DoubleHexconePlace::Inside: words += Say(Word::DoubleInside, language, {Decimals(place.saturation, 2, language)}); break;
    }
    switch (place.where) {
    case SidePlace::Where::BottomTip:
    case SidePlace::Where::TopTip: return words + std::string(Text(Word::SideTipsNotPainted, language));
    case SidePlace::Where::FarSide: return words + Say(Word::SideFarSide, language, {place.toFront->caption});
    default: break;
    }
    const std::string how = place.grey ? std::string(Text(Word::SideBeforeTheAxis, language))
                            : place.where == SidePlace::Where::WithItsSaturation
                                ? std::string(Text(Word::SideWithItsS, language))
                                : Say(Word::SideDrawnS, language, {Decimals(place.faceSaturation, 4, language)});
    // The cone and the face in the forms a sentence takes them in.
    const Word cone = place.cone == Word::UpperCone ? Word::UpperConeOf : Word::LowerConeOf;
    const Word face = place.face == Word::LeftFace ? Word::OnLeftFace : place.face == Word::RightFace ? Word::OnRightFace : Word::OnFrontFace;
    return words + Say(Word::SideDrawsIt, language, {Pixel(place.x, place.y, language), Text(cone, language), Text(face, language), how});
}

}  // namespace picture
