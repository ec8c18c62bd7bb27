#pragma once

#include <cstdint>

#include "extended/extended.h"

namespace colour {

// Hexcone HSV to RGB. H in degrees, S and V nominally 0 to 1. Each channel is
// the low 8 bits of Trunc(x * 255) of its channel real, computed at x87
// extended precision.
//
// Total for every input:
// - a finite H outside 0 <= H < 360 is first brought into that range modulo
//   360 (H = 360 is red, H = -30 is the hue of 330); an infinite or NaN H is
//   taken as 0;
// - a channel real that is NaN gives 0; one whose Trunc(x * 255) lies beyond
//   the 64-bit integer range saturates there before its low 8 bits are taken
//   (so +infinity gives 255 and -infinity gives 0).
// For 0 <= H < 360 the result is exactly the hexcone arithmetic.
void HsvToRgb(double H, double S, double V, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B);

// What the conversion works out on its way, for showing it step by step.
// The values are the ones the bytes come from: the conversion fills the
// record as it computes them.
struct HsvWorking {
    double hue;  // H once brought into range
    bool grey;   // S is 0: every channel is V, and nothing else is worked out
    double h;    // H / 60, held as a double
    int sector;  // i = Trunc(h)
    extended::Extended f, p, q, t;
    // Per channel (red, green, blue): which working value it takes ('V',
    // 'p', 'q' or 't'), that value, its product with 255 and its byte.
    char takes[3];
    extended::Extended channel[3];
    extended::Extended times255[3];
    std::uint8_t byte[3];
};
// The same conversion, keeping its working.
void HsvToRgb(double H, double S, double V, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B, HsvWorking& working);

}  // namespace colour
