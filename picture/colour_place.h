#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "picture/colour_names.h"
#include "picture/faces.h"
#include "picture/language.h"
#include "picture/words.h"

namespace picture {

// A colour as a user writes it: #RRGGBB, RRGGBB or #RGB in hexadecimal,
// three whole numbers R G B from 0 to 255, a CSS colour name, or CSS's
// rgb(), hsl() or hwb() (see css_colour.h); nothing for anything else,
// which NoColourWords answers.
std::optional<Rgb> ParseColour(std::string_view text);
// The one sentence that says what is accepted.
std::string NoColourWords(Language language);

// The colour as #RRGGBB, in capitals.
std::string HexName(Rgb colour);

// Where a colour lies in the models' own solids, from its 8-bit channels
// alone and so exactly: in the hexcone (V the largest channel, S the
// spread over it) and in the double hexcone (S 1 all over its surface).
// No colour lies outside either.
enum class HexconePlace { Apex, Axis, TopCentre, TopEdge, TopFace, SideFace, Inside };
enum class DoubleHexconePlace { BottomTip, TopTip, Axis, Surface, Inside };
HexconePlace PlaceInHexcone(Rgb colour);
DoubleHexconePlace PlaceInDoubleHexcone(Rgb colour);

// Where a colour lies in the plan view: the hexcone's H, S and V of it,
// and the pixel of the plan point at its hue and saturation (the angle its
// hue, the distance 115 S: the drawing's measure, not the hexcone's), which
// the drawing paints only inside the hexagon. The plan view is all at V 1.
struct PlanPlace {
    double hue;
    double saturation;
    double value;
    int x;
    int y;
    bool inHexagon;
    HexconePlace model = HexconePlace::Inside;
    bool atCorner = false;  // a pure primary or secondary: on a corner of the hexagon drawn
};
PlanPlace PlaceInPlanView(Rgb colour, int imageHeight);
// What the hexcone itself says of the colour, then what the plan view does.
std::string PlanPlaceWords(const PlanPlace& place, Language language);

// Where a colour lies in the side view drawn with this front face: the
// double hexcone's H, L and S of it, and on the face in view whose hues
// hold its hue, the point at its level whose hue is its hue. No point for
// a hue on the far side (toFront names the face button that brings it
// round) or at a tip, which is not painted. The side view paints S as the
// distance from the axis over 115, so its faces have S below 1 where the
// double hexcone's surface has S 1: whether the face there is painted with
// the colour's S is the drawing's matter, not the model's.
struct SidePlace {
    enum class Where { WithItsSaturation, OtherSaturation, FarSide, BottomTip, TopTip };
    double hue;
    double lightness;
    double saturation;
    Where where;
    DoubleHexconePlace model = DoubleHexconePlace::Inside;
    int x = 0;  // the point's pixel, where there is a point
    int y = 0;
    Word cone = Word::LowerCone;  // or UpperCone
    Word face = Word::FrontFace;  // or LeftFace, RightFace
    double faceSaturation = 0;  // the S the face is drawn with there
    const FaceChoice* toFront = nullptr;
    bool grey = false;  // no hue: on the axis
    // Whether the side view has a point, and so a mark, for the colour.
    bool HasMark() const { return where != Where::FarSide && where != Where::BottomTip && where != Where::TopTip; }
};
SidePlace PlaceInSideView(Rgb colour, std::int32_t frontFaceHue);
// What the double hexcone itself says of the colour, then what the side view does.
std::string SidePlaceWords(const SidePlace& place, Language language);

}  // namespace picture
