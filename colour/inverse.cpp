#include "colour/inverse.h"

#include <algorithm>

namespace colour {

namespace {

// The hue both models share: which channel is largest names the sector,
// the other two where in it the colour lies. Formed from whole numbers, so
// that the sector boundaries (60, 120 ...) come out exact.
HueWorking Hue(int red, int green, int blue) {
    const int largest = std::max({red, green, blue});
    const int smallest = std::min({red, green, blue});
    const int spread = largest - smallest;
    HueWorking working{largest, smallest, spread, 0, 0, false};
    if (spread == 0) return working;
    double hue;
    if (largest == red) {
        working.largestChannel = 'R';
        hue = 60.0 * (green - blue) / spread;
    } else if (largest == green) {
        working.largestChannel = 'G';
        hue = 120.0 + 60.0 * (blue - red) / spread;
    } else {
        working.largestChannel = 'B';
        hue = 240.0 + 60.0 * (red - green) / spread;
    }
    working.beforeTurn = hue;
    working.turned = hue < 0;
    return working;
}

double HueOf(int red, int green, int blue) {
    const HueWorking working = Hue(red, green, blue);
    return working.turned ? working.beforeTurn + 360 : working.beforeTurn;
}

}  // namespace

HueWorking HueSteps(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return Hue(red, green, blue); }

HsvCoordinates RgbToHsv(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const int largest = std::max({red, green, blue});
    const int spread = largest - std::min({red, green, blue});
    return {HueOf(red, green, blue), largest == 0 ? 0.0 : static_cast<double>(spread) / largest, largest / 255.0};
}

HlsCoordinates RgbToHls(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const int largest = std::max({red, green, blue});
    const int smallest = std::min({red, green, blue});
    const int spread = largest - smallest, sum = largest + smallest;
    // Below mid-lightness the spread over the sum, above it over what the
    // sum leaves to twice white.
    const double saturation = spread == 0 ? 0.0 : static_cast<double>(spread) / (sum <= 255 ? sum : 510 - sum);
    return {HueOf(red, green, blue), sum / 510.0, saturation};
}

}  // namespace colour
