#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "colour/colour.h"
#include "render/surface.h"

namespace render {

// The colour models' own solids, as the models define them, each point
// coloured by its model: the HSV hexcone (black apex at the bottom, V 1 on
// the top face), the HLS double hexcone (black tip at the bottom, white at
// the top, S 1 all over its surface) and the RGB cube (its grey diagonal
// upright, black at the bottom). Seen from above, the hexcone's top face,
// the double hexcone's widest ring and the cube's outline are regular
// hexagons of circumradius 115 pixels, red's corner to the right.
enum class Solid { Hexcone, DoubleHexcone, Cube };

// How a solid is seen: orthographically, from the hue azimuth (degrees,
// any number: the viewer stands on the side of that hue, which then faces
// them, and hues grow to the right) and elevation degrees above the
// horizon (-90 to 90: 90 from straight above, negative from below). A level
// cut (0 < level <= 1: V, L, or the cube's grey level (R + G + B) / 3)
// takes away all above it, and a cut from below (0 < level < 1) all below
// it, so that with both a slab stays; a hue section takes away the half of the solid
// between hues section + 180 and section + 360, leaving a cut face through
// the axis with hue section on one side and section + 180 on the other.
struct SolidView {
    Solid solid = Solid::Hexcone;
    double azimuth = 30;
    double elevation = 20;
    std::optional<double> cut;
    std::optional<double> hueSection;
    std::optional<double> cutBelow;
};

// The picture of a solid is square, white outside the solid; its centre
// is the centre of the solid's axis, and no turn takes any of it outside.
inline constexpr int kSolidPictureSize = 340;

// Draws the view onto the top-left kSolidPictureSize square of the surface,
// every pixel of it: the solid's or white.
void DrawSolid(Surface& surface, const SolidView& view);

// Where a cut leaves none of the solid in sight (so low that no pixel's
// ray meets what is left), the smallest level that leaves a pixel of this
// view, to two significant digits rounded up (so that it does); nothing
// where the view shows something.
std::optional<double> SmallestCutInView(const SolidView& view);

// Where on the solid a pixel shows.
enum class SolidPart {
    TopFace,     // the hexcone's, at V 1
    SideFace,    // a side face of the hexcone, S 1
    LowerCone,   // the double hexcone's surface, S 1
    UpperCone,
    CubeFace,    // a face of the cube: one channel 0 or 255
    LevelCut,    // the face a level cut leaves
    HueSection,  // the face a hue section leaves
};

// What one pixel shows: the model's coordinates of the point seen (H, S, V
// for the hexcone; H, L, S for the double hexcone; R, G, B from 0 to 1 for
// the cube), hue in degrees, and its colour.
struct SolidSample {
    SolidPart part;
    double first;
    double second;
    double third;
    colour::TColor colour;
};

// The pixel (x, y) of the view's picture, or nothing over the background.
// The same arithmetic as DrawSolid, one pixel of it.
std::optional<SolidSample> SolidAt(const SolidView& view, int x, int y);

// Where the point of an 8-bit colour lies in the view's picture (the model's
// point: every colour has one in each solid, and none outside), and whether
// it is in view there: on the surface or a cut face that the pixel shows,
// rather than inside or behind it; and where a point not in view is:
// inside the solid (on none of its faces), on the far side (on a face
// turned away from the viewer), or on a face seen so nearly edge on that
// its points show too thinly to be seen. Nothing where the view takes the
// point away (cut or sectioned off).
enum class Hidden { No, Inside, FarSide, EdgeOn };
struct SolidPoint {
    int x;
    int y;
    bool inView;
    Hidden hidden = Hidden::No;
};
std::optional<SolidPoint> SolidPointOf(const SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// A view that shows the colour's point, changed from this one as little as
// it needs: where the point is hidden, a level cut at its level (V, L or the
// grey level) with the section taken away, seen from at least 30 degrees
// above (black, the bottom tip, from below); the view itself where the point
// is already in view.
SolidView ViewShowing(const SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Where things of a view lie in its picture, for labels drawn over it: in
// picture pixels from the picture's top-left corner (pixel (x, y) covers x
// to x + 1 across and y to y + 1 down).
struct PicturePoint {
    double x;
    double y;
};
struct PictureSegment {
    PicturePoint from;
    PicturePoint to;
};
// A point worth a label: a tip of the grey axis, a level on it, a corner of
// the hexagon of hues (its hue in degrees) or a corner of the cube (which:
// bit 0 red, bit 1 green, bit 2 blue at 1, so 0 black and 7 white).
enum class Landmark { BlackTip, WhiteTip, Level, HueCorner, CubeCorner };
struct SolidLandmark {
    Landmark kind;
    double value;  // the level (also the tips'), the hue, or the corner
    PicturePoint at;
    PicturePoint outwards;  // a unit direction in the picture, away from the solid, where the label goes
};
// The view's solid as lines and points: the edges where a face turned
// towards the viewer meets another (none of those turned away), the grey
// axis as far as the cuts leave it (black's end first), and the landmarks
// the view shows: not cut away, none on the far side or inside the solid
// but the levels, which stand on the axis. Where the axis is seen end on,
// only its end towards the viewer is a landmark.
struct SolidOutline {
    std::vector<PictureSegment> edges;
    std::optional<PictureSegment> axis;
    std::vector<SolidLandmark> landmarks;
};
SolidOutline OutlineOf(const SolidView& view);

}  // namespace render
