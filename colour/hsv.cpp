#include "colour/hsv.h"

#include <cmath>

#include "extended/extended.h"

namespace colour {

namespace {

using extended::ChannelByte;
using extended::Extended;
using extended::OneMinus;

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
    // h - i is exact in double (i <= h < i + 1, and h <= 2i once i >= 1), so
    // it is the extended difference too.
    const double fraction = h - i;
    const Extended f = fraction;
    // p = (1 - S) * V, q = (1 - f * S) * V and t = (1 - (1 - f) * S) * V,
    // each in exactly this form: rewriting one, for example p as
    // V - S * V, changes its last bit and with it some channels. Each
    // sector needs two of the three. A product with V = 1, which the plan
    // view always passes, is its other factor exactly and is not formed.
    const Extended s = S;  // exact: every double is an extended real
    const Extended v = V;
    const bool unit = V == 1;
    // Always inlined, as the arithmetic is: a call would move each extended
    // real through memory on wasm32.
    const auto times_v = [&](Extended x) __attribute__((always_inline)) { return unit ? x : x * v; };
    const auto p = [&]() __attribute__((always_inline)) { return times_v(OneMinus(S)); };
    const auto q = [&]() __attribute__((always_inline)) { return times_v(1 - f * s); };
    const auto t = [&]() __attribute__((always_inline)) { return times_v(1 - OneMinus(fraction) * s); };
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
