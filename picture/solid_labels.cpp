/*
 * Builds the words and lines laid over a picture of a solid, and works out where each word's box
 * goes. LabelsOf takes the geometry from render::OutlineOf and gives each landmark its text;
 * LabelCentre is a separate step, since it needs the box size that a front end has measured for
 * that text.
 */
#include "picture/solid_labels.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "picture/words.h"

namespace picture {

namespace {

// The cube's corner's letter in the language, by its bits (red 1, green 2, blue 4).
std::string CornerLetter(int corner, Language language) {
    std::string_view letters = Text(Word::CubeCornerLetters, language);
    // Each pass drops one letter and its space, so corner 2 leaves the third letter in front. On
    // the last letter find gives npos, npos + 1 wraps to 0 and nothing is removed, so a short list
    // yields its last letter.
    for (int k = 0; k < corner; ++k) letters.remove_prefix(std::min(letters.find(' ') + 1, letters.size()));
    return std::string(letters.substr(0, letters.find(' ')));
}

std::string LevelOf(render::Solid solid, double level, Language language) {
    const Word word = solid == render::Solid::Hexcone ? Word::LabelValue
                      : solid == render::Solid::DoubleHexcone ? Word::LabelLightness
                                                             : Word::LabelGrey;
    return Say(word, language, {Significant(level, 3, language)});
}

}  // namespace

SolidLabels LabelsOf(const render::SolidView& view, Language language) {
    const render::SolidOutline outline = render::OutlineOf(view);
    SolidLabels labels{outline.edges, {}, {}};
    if (outline.axis) labels.axis.push_back(*outline.axis);
    for (const render::SolidLandmark& mark : outline.landmarks) {
        std::string text;
        switch (mark.kind) {
        case render::Landmark::BlackTip:
        case render::Landmark::WhiteTip:
            text = Say(Word::LabelTip, language,
                       {Text(mark.kind == render::Landmark::WhiteTip ? Word::LabelWhite : Word::LabelBlack, language),
                        LevelOf(view.solid, mark.value, language)});
            break;
        case render::Landmark::Level: text = LevelOf(view.solid, mark.value, language); break;
        case render::Landmark::HueCorner: text = Say(Word::LabelDegrees, language, {Decimals(mark.value, 0, language)}); break;
        // The corner's number travels in the landmark's floating-point value, hence the cast.
        case render::Landmark::CubeCorner: text = CornerLetter(static_cast<int>(mark.value), language); break;
        }
        labels.words.push_back({mark.at, mark.outwards, text});
    }
    return labels;
}

render::PicturePoint LabelCentre(const SolidLabel& label, double width, double height, double side) {
    // Half the box measured along the outwards direction, plus the gap. For outwards (1, 0) and a
    // width of 20 the centre lies 4 + 10 = 14 from the point, leaving the near edge 4 away.
    const double reach = kSolidLabelGap + std::fabs(label.outwards.x) * width / 2 + std::fabs(label.outwards.y) * height / 2;
    const double x = label.at.x + label.outwards.x * reach, y = label.at.y + label.outwards.y * reach;
    const auto within = [side](double centre, double extent) {
        // A box as large as the picture is centred; without this test std::clamp would get a lower
        // bound above its upper one, which is undefined. Otherwise, with side 400 and extent 20,
        // the centre stays within 10 to 390.
        return extent >= side ? side / 2 : std::clamp(centre, extent / 2, side - extent / 2);
    };
    return {within(x, width), within(y, height)};
}

}  // namespace picture
