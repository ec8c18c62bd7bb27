#pragma once

#include <cstdint>

#include "colour/colour.h"
#include "extended/extended.h"

namespace colour {

using extended::Extended;

// One channel of the double hexcone: m1 at hues of 240 to 360, m2 at 60 to
// 180, linear ramps between. The hue is brought into range by at most one
// turn either way; the comparisons are strict, so 360 itself is not reduced
// and gives m1, 60 gives m2 and 240 gives m1.
// Total: a NaN or +infinite hue falls through every comparison and gives
// m1; -infinity stays -infinity after the reduction and lands on the rising
// ramp, giving an infinite (or, for m1 = m2, NaN) channel.
Extended HlsValue(Extended m1, Extended m2, Extended hue);

// Double-hexcone HLS to a packed Colour. H in degrees, L and S nominally 0 to
// 1, arithmetic at extended precision. Each channel is the low 8 bits of
// Trunc(x * 255) of its channel real.
// Total for every input: the arithmetic is the same everywhere; a channel
// real that is NaN gives 0, and one whose Trunc(x * 255) lies beyond the
// 64-bit integer range saturates there before its low 8 bits are taken.
void HlsToRgb(double H, double L, double S, TColor& Colour);

// What the conversion works out on its way, for showing it step by step:
// filled by the conversion as it computes the values the bytes come from.
enum class HlsBranch { Rising, High, Falling, Low };  // below 60, to 180, to 240, from 240
struct HlsWorking {
    bool lightBranch;  // L > 0.5: m2 = L + S - L * S; otherwise (1 + S) * L
    Extended m2, m1;
    bool grey;  // S is 0: every channel is L
    Extended l;
    struct Channel {
        Extended hue;      // H + 120, H or H - 120
        int turn;          // -1 where 360 was taken off, +1 where it was added, 0 otherwise
        Extended reduced;  // the hue after that
        HlsBranch branch;
        Extended value;
        Extended times255;
        std::uint8_t byte;
    } channel[3];  // red, green, blue
};
void HlsToRgb(double H, double L, double S, TColor& Colour, HlsWorking& working);

// What HlsToRgb works out from L and S alone, for a caller that converts
// many hues at one lightness and saturation (the side view converts three
// faces' hues at each). The same values, the same result.
struct HlsLightness {
    Extended m1;
    Extended rise;  // m2 - m1, the ramps' height
    std::uint8_t m1Byte;
    std::uint8_t m2Byte;
    std::uint8_t greyByte;  // L's own channel byte, for S = 0
    bool grey;
};
HlsLightness PrepareHls(double L, double S);
void HlsToRgb(double H, const HlsLightness& prepared, TColor& Colour);
// One hue at two lightnesses (the side view's lower and upper cones): the
// hue's reductions and comparisons are made once for both.
void HlsToRgb(double H, const HlsLightness& first, const HlsLightness& second, TColor& firstColour, TColor& secondColour);

}  // namespace colour
