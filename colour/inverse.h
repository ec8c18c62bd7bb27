#pragma once

#include <cstdint>

namespace colour {

// The conversions read backwards: an 8-bit RGB colour as the hexcone's and
// the double hexcone's coordinates, by the standard inverses. Hue in
// degrees, 0 <= H < 360 (red 0, yellow 60, green 120 ...), and 0 where
// there is none (greys); every other coordinate from 0 to 1. Converted
// forward again, each channel comes back within one step of truncation.
struct HsvCoordinates {
    double hue;
    double saturation;
    double value;
};
struct HlsCoordinates {
    double hue;
    double lightness;
    double saturation;
};

HsvCoordinates RgbToHsv(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
HlsCoordinates RgbToHls(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// What the hue's formula works out on its way, for showing it step by
// step: the whole numbers it starts from, which channel is largest (and so
// which formula gives the hue: 'R', 'G' or 'B'; 0 for a grey, which has
// none) and the hue before a negative one is turned by 360.
struct HueWorking {
    int largest;
    int smallest;
    int spread;
    char largestChannel;
    double beforeTurn;
    bool turned;
};
HueWorking HueSteps(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace colour
