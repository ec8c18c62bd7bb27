#include "hexagonal_hue.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// sqrt(3) / 2 in double: the sine of 60 degrees.
const double kHalfRootThree = std::sqrt(3.0) / 2;

// The corner of sector k (0 to 5), circumradius 1.
Direction Corner(int k) {
    switch (k) {
    case 0: return {1, 0};
    case 1: return {0.5, kHalfRootThree};
    case 2: return {-0.5, kHalfRootThree};
    case 3: return {-1, 0};
    case 4: return {-0.5, -kHalfRootThree};
    default: return {0.5, -kHalfRootThree};
    }
}

}  // namespace

Direction DirectionOfHue(double hue) {
    double h = std::isfinite(hue) ? std::fmod(hue, 360.0) : 0.0;  // exact
    if (h < 0) h += 360;
    if (h >= 360) h = 0;
    const int k = static_cast<int>(h / 60) % 6;
    const double f = h / 60 - k;
    // The point a fraction f of the way along the edge from corner k to k + 1.
    const Direction a = Corner(k), b = Corner((k + 1) % 6);
    const double x = (1 - f) * a.x + f * b.x, y = (1 - f) * a.y + f * b.y;
    const double length = std::sqrt(x * x + y * y);
    return {x / length, y / length};
}

HueAndChroma HueAndChromaAt(double x, double y) {
    // The point's reach towards red, green and blue, the corners at 0, 120
    // and 240 degrees: for a point of the hexcone these are its R, G and B
    // less their mean, times 3/2, so that the standard hue formula applies
    // and the largest less the smallest is 3/2 of the chroma.
    const double red = x;
    const double green = -0.5 * x + kHalfRootThree * y;
    const double blue = -0.5 * x - kHalfRootThree * y;
    const double largest = std::max({red, green, blue});
    const double smallest = std::min({red, green, blue});
    const double spread = largest - smallest;
    if (!(spread > 0)) return {0, 0};
    double hue;
    if (largest == red) hue = 60 * ((green - blue) / spread);
    else if (largest == green) hue = 60 * ((blue - red) / spread + 2);
    else hue = 60 * ((red - green) / spread + 4);
    if (hue < 0) hue += 360;
    if (hue >= 360) hue -= 360;
    return {hue, spread / 1.5};
}

}  // namespace render
