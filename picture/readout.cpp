#include "picture/readout.h"

#include "picture/words.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "text.h"  // private to the picture's model

namespace picture {

namespace {

std::string ConeName(render::Cone cone, Language language) {
    return std::string(Text(cone == render::Cone::Lower ? Word::LowerCone : Word::UpperCone, language));
}

std::string FaceName(render::Face face, Language language) {
    const Word word = face == render::Face::Left ? Word::LeftFace : face == render::Face::Right ? Word::RightFace : Word::FrontFace;
    return std::string(Text(word, language));
}

}  // namespace

std::string ColourWords(colour::TColor c, Language language) {
    const int r = colour::RedOf(c), g = colour::GreenOf(c), b = colour::BlueOf(c);
    return Say(Word::ColourReadout, language, {std::to_string(r), std::to_string(g), std::to_string(b), Hexadecimal(static_cast<std::uint32_t>(r << 16 | g << 8 | b), 6)});
}

std::string ReadoutAt(int x, int y, int imageHeight, std::int32_t frontFaceHue, Language language) {
    // The two diagrams never share a pixel.
    if (const auto plan = render::PlanViewAt(x, y, imageHeight))
        return Say(Word::PlanReadout, language,
                   {Decimals(plan->hue, 2, language), Decimals(plan->saturation, 4, language), ValueDecimals(plan->value, language)}) +
               "\n" + ColourWords(plan->colour, language);
    if (const auto side = render::SideViewAt(x, y, frontFaceHue))
        return Say(Word::SideReadout, language,
                   {Decimals(side->hue, 2, language), Decimals(side->lightness, 4, language),
                    Decimals(side->saturation, 4, language), ConeName(side->cone, language),
                    FaceName(side->face, language)}) +
               "\n" + ColourWords(side->colour, language);
    return {};
}

}  // namespace picture
