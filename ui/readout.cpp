/*
 * Turns a pixel position back into text: the plan view is asked first, then the side view, and the
 * first to answer supplies the model coordinates and the colour for the two lines.
 */
#include "ui/readout.h"

#include "render/plan_view.h"
#include "render/side_view.h"

namespace {

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString ColourLine(colour::TColor c) {
    const int r = colour::RedOf(c), g = colour::GreenOf(c), b = colour::BlueOf(c);
    // Red goes into the highest byte, and padding to six digits keeps the leading zeros: 0, 128,
    // 255 packs to 33023 and reads 0080FF.
    const QString hex = QString("%1").arg(r << 16 | g << 8 | b, 6, 16, QLatin1Char('0')).toUpper();
    return QString("R %1, G %2, B %3 (#%4)").arg(r).arg(g).arg(b).arg(hex);
}

const char* ConeName(render::Cone cone) { return cone == render::Cone::Lower ? "lower cone" : "upper cone"; }

const char* FaceName(render::Face face) {
    switch (face) {
    case render::Face::Left: return "left face";
    case render::Face::Front: return "front face";
    case render::Face::Right: return "right face";
    }
    return "";
}

}  // namespace

QString ReadoutAt(int x, int y, int imageHeight, std::int32_t frontFaceHue) {
    // The two diagrams never share a pixel.
    if (const auto plan = render::PlanViewAt(x, y, imageHeight))
        return QString("Tloris: H %1\u00B0, S %2, V %3\n%4")
            .arg(Fixed(plan->hue, 2), Fixed(plan->saturation, 4), QString::number(plan->value),
                 ColourLine(plan->colour));
    if (const auto side = render::SideViewAt(x, y, frontFaceHue))
        return QString("Stranski ris: H %1\u00B0, L %2, S %3, %4, %5\n%6")
            .arg(Fixed(side->hue, 2), Fixed(side->lightness, 4), Fixed(side->saturation, 4),
                 ConeName(side->cone), FaceName(side->face), ColourLine(side->colour));
    return {};
}
