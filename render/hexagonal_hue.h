#pragma once

namespace render {

// The hexagon of the models' own solids, in the horizontal plane: red's
// corner on the positive x axis, the corners of yellow, green, cyan, blue
// and magenta every 60 degrees anticlockwise, as the plan view shows them.
// Its hue is hexagonal: 60 degrees a side, linear along each edge (the
// standard RGB-to-HSV hue), not the angle around the centre; the two agree
// only at the corners and the middles of the edges.

// A direction in the plane: a unit vector.
struct Direction {
    double x;
    double y;
};

// The direction of the points of hue H (degrees, any finite number; taken
// modulo 360): towards the point of the hexagon's edge with that hue.
Direction DirectionOfHue(double hue);

// The hue (0 <= H < 360) and the chroma of the point (x, y) in a hexagon of
// circumradius 1: the chroma is the fraction of the way from the centre to
// the edge along the point's direction, its hexagonal distance (1 on the
// edge). At the centre, hue 0 and chroma 0.
struct HueAndChroma {
    double hue;
    double chroma;
};
HueAndChroma HueAndChromaAt(double x, double y);

}  // namespace render
