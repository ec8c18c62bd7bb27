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

struct Takes {
    char red, green, blue;
};

// The channels as the bytes were made from them.
void Record(HsvWorking& working, Takes takes, Extended red, Extended green, Extended blue, std::uint8_t R, std::uint8_t G,
            std::uint8_t B) {
    const char names[3] = {takes.red, takes.green, takes.blue};
    const Extended channels[3] = {red, green, blue};
    const std::uint8_t bytes[3] = {R, G, B};
    for (int k = 0; k < 3; ++k) {
        working.takes[k] = names[k];
        working.channel[k] = channels[k];
        working.times255[k] = channels[k] * 255;
        working.byte[k] = bytes[k];
    }
}

// One body for both: the record's stores are compiled only where there is
// a record, so the plan view's conversions are the arithmetic alone.
template <bool kRecording>
[[gnu::always_inline]] inline void Convert(double H, double S, double V, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B,
                                           HsvWorking* working) {
    const std::uint8_t full = ChannelByte(V);
    if (!(H >= 0 && H < 360)) H = HueInRange(H);
    if constexpr (kRecording) {
        working->hue = H;
        working->grey = S == 0;
    }
    if (S == 0) {
        R = G = B = full;
        if constexpr (kRecording) Record(*working, {'V', 'V', 'V'}, V, V, V, R, G, B);
        return;
    }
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
    if constexpr (kRecording) {
        // The same working values, each formed once, and the sector's row
        // of the table picking the channels' (the drawing's switch below
        // does the same without keeping them).
        working->h = h;
        working->sector = i;
        working->f = f;
        working->p = p();
        working->q = q();
        working->t = t();
        static constexpr char kTakes[6][4] = {"Vtp", "qVp", "pVt", "pqV", "tpV", "Vpq"};
        const char* takes = kTakes[i];
        const auto value = [&](char name) { return name == 'V' ? v : name == 'p' ? working->p : name == 'q' ? working->q : working->t; };
        const auto byte = [&](char name) { return name == 'V' ? full : ChannelByte(value(name)); };
        R = byte(takes[0]);
        G = byte(takes[1]);
        B = byte(takes[2]);
        Record(*working, {takes[0], takes[1], takes[2]}, value(takes[0]), value(takes[1]), value(takes[2]), R, G, B);
        return;
    }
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

}  // namespace

void HsvToRgb(double H, double S, double V, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) {
    Convert<false>(H, S, V, R, G, B, nullptr);
}

void HsvToRgb(double H, double S, double V, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B, HsvWorking& working) {
    working = {};
    Convert<true>(H, S, V, R, G, B, &working);
}

}  // namespace colour
