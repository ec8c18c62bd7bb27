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
    const std::uint8_t full = ChannelByte(V);
    if (S == 0) {
        R = G = B = full;
        return;
    }
    if (!(H >= 0 && H < 360)) H = HueInRange(H);
    const double h = H / 60;  // stored at double precision before use
    const auto i = static_cast<int>(h);  // 0 <= h < 6: one truncating SSE conversion
    const Extended f = h - Extended(i);
    // p = (1 - S) * V, q = (1 - f * S) * V and t = (1 - (1 - f) * S) * V,
    // each in exactly this form: rewriting one, for example p as
    // V - S * V, changes its last bit and with it some channels. Each
    // sector needs two of the three.
    const Extended s = S;  // exact: every double is an extended real
    const Extended v = V;
    const auto p = [&] { return (1 - s) * v; };
    const auto q = [&] { return (1 - f * s) * v; };
    const auto t = [&] { return (1 - (1 - f) * s) * v; };
    // One channel of every sector is V itself, whose byte is already known.
    switch (i) {
        case 0: R = full; G = ChannelByte(t()); B = ChannelByte(p()); break;
        case 1: R = ChannelByte(q()); G = full; B = ChannelByte(p()); break;
        case 2: R = ChannelByte(p()); G = full; B = ChannelByte(t()); break;
        case 3: R = ChannelByte(p()); G = ChannelByte(q()); B = full; break;
        case 4: R = ChannelByte(t()); G = ChannelByte(p()); B = full; break;
        default: R = full; G = ChannelByte(p()); B = ChannelByte(q()); break;  // 5, the only other sector
    }
}

}  // namespace colour
