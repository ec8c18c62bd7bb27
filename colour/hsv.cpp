#include "colour/hsv.h"

#include <cmath>

#include "colour/extended.h"

namespace colour {

namespace {

// Only for hues no caller passes; see the header.
double HueInRange(double H) {
    if (!std::isfinite(H)) return 0;
    double wrapped = std::fmod(H, 360.0);  // exact
    if (wrapped < 0) wrapped += 360;
    return wrapped < 360 ? wrapped : 0;  // a tiny negative hue can round up to 360
}

}  // namespace

void HsvToRgb(double H, double S, double V, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) {
    long double red = V;
    long double green = V;
    long double blue = V;
    if (S != 0) {
        if (!(H >= 0 && H < 360)) H = HueInRange(H);
        const double h = H / 60;  // stored at double precision before use
        const std::int64_t i = Trunc(h);
        const long double f = h - static_cast<long double>(i);
        // These three forms are deliberate: rewriting them, for example
        // p as V - S * V, changes the last bit and with it some channels.
        const long double p = (1 - static_cast<long double>(S)) * V;
        const long double q = (1 - f * S) * V;
        const long double t = (1 - (1 - f) * S) * V;
        switch (i) {
            case 0: red = V; green = t; blue = p; break;
            case 1: red = q; green = V; blue = p; break;
            case 2: red = p; green = V; blue = t; break;
            case 3: red = p; green = q; blue = V; break;
            case 4: red = t; green = p; blue = V; break;
            default: red = V; green = p; blue = q; break;  // 5, the only other sector
        }
    }
    R = ChannelByte(red);
    G = ChannelByte(green);
    B = ChannelByte(blue);
}

}  // namespace colour
