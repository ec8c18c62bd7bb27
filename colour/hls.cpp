#include "colour/hls.h"

#include "colour/extended.h"

namespace colour {

namespace {

// Inlined into HlsToRgb: passing extended reals to a call costs three
// 80-bit stores and loads, more than the channel itself.
inline Extended ChannelValue(Extended m1, Extended m2, Extended hue) {
    if (hue > 360) hue -= 360;
    if (hue < 0) hue += 360;
    // The ramps multiply before they divide, as written; do not fold 1/60 in.
    if (hue < 60) return (m2 - m1) * hue / 60 + m1;
    if (hue < 180) return m2;
    if (hue < 240) return (m2 - m1) * (240 - hue) / 60 + m1;
    return m1;
}

}  // namespace

Extended HlsValue(Extended m1, Extended m2, Extended hue) { return ChannelValue(m1, m2, hue); }

void HlsToRgb(double H, double L, double S, TColor& Colour) {
    const Extended l = L;
    const Extended s = S;
    // Both forms of m2 are deliberate and must not be merged into one.
    const Extended m2 = L > 0.5 ? l + s - l * s : (1 + s) * l;
    const Extended m1 = 2 * l - m2;
    Extended red = l;
    Extended green = l;
    Extended blue = l;
    if (S != 0) {
        const Extended hue = H;  // H +/- 120 at extended precision
        red = ChannelValue(m1, m2, hue + 120);
        green = ChannelValue(m1, m2, hue);
        blue = ChannelValue(m1, m2, hue - 120);
    }
    Colour = PackRgb(ChannelByte(red), ChannelByte(green), ChannelByte(blue));
}

}  // namespace colour
