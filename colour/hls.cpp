#include "colour/hls.h"

#include "colour/extended.h"

namespace colour {

namespace {

// Inlined into HlsToRgb: passing extended reals to a call costs three
// 80-bit stores and loads, more than the channel itself.
inline long double ChannelValue(long double m1, long double m2, long double hue) {
    if (hue > 360) hue -= 360;
    if (hue < 0) hue += 360;
    // The ramps multiply before they divide, as written; do not fold 1/60 in.
    if (hue < 60) return (m2 - m1) * hue / 60 + m1;
    if (hue < 180) return m2;
    if (hue < 240) return (m2 - m1) * (240 - hue) / 60 + m1;
    return m1;
}

}  // namespace

long double HlsValue(long double m1, long double m2, long double hue) { return ChannelValue(m1, m2, hue); }

void HlsToRgb(double H, double L, double S, TColor& Colour) {
    const long double l = L;
    const long double s = S;
    // Both forms of m2 are deliberate and must not be merged into one.
    const long double m2 = L > 0.5 ? l + s - l * s : (1 + s) * l;
    const long double m1 = 2 * l - m2;
    long double red = l;
    long double green = l;
    long double blue = l;
    if (S != 0) {
        const long double hue = H;  // H +/- 120 at extended precision
        red = ChannelValue(m1, m2, hue + 120);
        green = ChannelValue(m1, m2, hue);
        blue = ChannelValue(m1, m2, hue - 120);
    }
    Colour = PackRgb(ChannelByte(red), ChannelByte(green), ChannelByte(blue));
}

}  // namespace colour
