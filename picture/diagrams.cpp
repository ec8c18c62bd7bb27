#include "picture/diagrams.h"

#include "picture/readout.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace picture {

void Diagrams::Draw(render::Surface& surface, const std::int32_t& frontFaceHue) {
    render::DrawPlanView(surface, imageHeight_);
    render::DrawSideView(surface, frontFaceHue);
    drawnFaceHue_ = frontFaceHue;
}

const FaceChoice& Diagrams::DrawnFace() const {
    const FaceChoice* face = FaceByHue(drawnFaceHue_.value_or(kFaceChoices[0].hue));
    return face != nullptr ? *face : kFaceChoices[0];
}

std::string Diagrams::Readout(int x, int y) const {
    if (!drawnFaceHue_) return {};
    return ReadoutAt(x, y, imageHeight_, *drawnFaceHue_);
}

std::string Diagrams::ProbeReadout(int x, int y) const {
    if (!drawnFaceHue_) return "Nothing is drawn yet; press Draw.";
    std::string readout = Readout(x, y);
    if (readout.empty()) readout = "Background at x " + std::to_string(x) + ", y " + std::to_string(y) + ".";
    return readout;
}

Diagrams::Found Diagrams::Find(Rgb colour) const {
    const PlanPlace plan = PlaceInPlanView(colour, imageHeight_);
    const SidePlace side = PlaceInSideView(colour, DrawnFace().hue);
    using Where = SidePlace::Where;
    const bool marked = side.where != Where::FarSide && side.where != Where::BottomTip && side.where != Where::TopTip;
    return {plan, side, marked, PlanPlaceWords(plan) + "\n" + SidePlaceWords(side)};
}

std::string OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\n')
            line += ", ";
        else
            line += c;
    }
    return line;
}

}  // namespace picture
