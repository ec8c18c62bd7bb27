/*
 * Draws the plan view and the side view on one surface and answers questions about the result:
 * what a pixel shows, where its colour lies in the other view, and where a given colour lies in
 * both. The answers rest on the front-face hue stored by the last Draw. Until there is one, pixel
 * queries give nothing or a "nothing drawn" sentence, while a colour search falls back on the
 * first face choice.
 */
#include "picture/diagrams.h"

#include "picture/readout.h"
#include "picture/words.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace picture {

void Diagrams::Draw(render::Surface& surface, const std::int32_t& frontFaceHue) {
    render::DrawPlanView(surface, imageHeight_);
    render::DrawSideView(surface, frontFaceHue);
    // Stored last, so the hue changes only once both views have been drawn.
    drawnFaceHue_ = frontFaceHue;
}

const FaceChoice& Diagrams::DrawnFace() const {
    const FaceChoice* face = FaceByHue(drawnFaceHue_.value_or(kFaceChoices[0].hue));
    // A drawn hue that matches no face choice also gets the first one, so the reference is valid
    // in either case.
    return face != nullptr ? *face : kFaceChoices[0];
}

std::string Diagrams::Readout(int x, int y) const {
    if (!drawnFaceHue_) return {};
    const std::string readout = ReadoutAt(x, y, imageHeight_, *drawnFaceHue_, language_);
    if (const std::optional<Linked> linked = LinkedAt(x, y)) return readout + "\n" + linked->words;
    return readout;
}

std::optional<Diagrams::Linked> Diagrams::LinkedAt(int x, int y) const {
    if (!drawnFaceHue_) return std::nullopt;
    const auto channels = [](colour::TColor c) {
        return Rgb{static_cast<std::uint8_t>(colour::RedOf(c)), static_cast<std::uint8_t>(colour::GreenOf(c)),
                   static_cast<std::uint8_t>(colour::BlueOf(c))};
    };
    // A pixel of the plan view points into the side view, and back.
    if (const auto plan = render::PlanViewAt(x, y, imageHeight_)) {
        // The point can be missing: with the front face at 30, a plan pixel of hue 200 is 170
        // degrees round, past the 90 in view, so it gets words but no mark.
        const SidePlace side = PlaceInSideView(channels(plan->colour), *drawnFaceHue_);
        return Linked{SidePlaceWords(side, language_), side.HasMark() ? std::optional(std::array{side.x, side.y}) : std::nullopt};
    }
    if (const auto side = render::SideViewAt(x, y, *drawnFaceHue_)) {
        // This direction gives a mark even when the point falls outside the painted hexagon; the
        // words then say so.
        const PlanPlace plan = PlaceInPlanView(channels(side->colour), imageHeight_);
        return Linked{PlanPlaceWords(plan, language_), std::array{plan.x, plan.y}};
    }
    return std::nullopt;
}

std::string Diagrams::ProbeReadout(int x, int y) const {
    if (!drawnFaceHue_) return std::string(Text(Word::NothingDrawn, language_));
    std::string readout = Readout(x, y);
    // Readout is empty here only for a pixel that neither ReadoutAt nor LinkedAt describes, since
    // the undrawn case has already returned.
    if (readout.empty()) readout = Say(Word::Background, language_, {std::to_string(x), std::to_string(y)});
    return readout;
}

Diagrams::Found Diagrams::Find(Rgb colour) const {
    const PlanPlace plan = PlaceInPlanView(colour, imageHeight_);
    // DrawnFace rather than the stored hue, which may be unset: a colour can be sought before the
    // first Draw.
    const SidePlace side = PlaceInSideView(colour, DrawnFace().hue);
    return {plan, side, PlanPlaceWords(plan, language_) + "\n" + SidePlaceWords(side, language_)};
}

std::string OneLine(const std::string& text, Language language) {
    const std::string_view separator = Text(Word::LineSeparator, language);
    std::string line;
    line.reserve(text.size() + 8);
    for (const char c : text) {
        // Each newline becomes one separator, including a doubled or trailing one.
        if (c == '\n')
            line += separator;
        else
            line += c;
    }
    return line;
}

}  // namespace picture
