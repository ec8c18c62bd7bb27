#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "colour/hsv.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Convert(double H, double S, double V) {
    std::uint8_t R = 1, G = 1, B = 1;
    colour::HsvToRgb(H, S, V, R, G, B);
    return {R, G, B};
}

struct Case {
    double H, S, V;
    Rgb expected;
    const char* why;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// S at the plan view's four top and bottom corners, about 1.0009.
const double kCornerS = static_cast<double>(std::sqrt(13249.0L) / 115);

TEST(HsvToRgb, HexconeCases) {
    const Case cases[] = {
        {0, 0, 1, {255, 255, 255}, "no saturation is grey, whatever the hue"},
        {217.5, 0, 1, {255, 255, 255}, "no saturation is grey, whatever the hue"},
        {0, 1, 1, {255, 0, 0}, "red"},
        {60, 1, 1, {255, 255, 0}, "yellow"},
        {120, 1, 1, {0, 255, 0}, "green"},
        {180, 1, 1, {0, 255, 255}, "cyan"},
        {240, 1, 1, {0, 0, 255}, "blue"},
        {300, 1, 1, {255, 0, 255}, "magenta"},
        {30, 1, 1, {255, 127, 0}, "127.5 truncates, it does not round"},
        {0, 114.0 / 115, 1, {255, 2, 2}, "the plan view's pixel next to its right corner"},
        {90, 100.0 / 115, 1, {144, 255, 33}, "the top middle of the plan view"},
        {270, 100.0 / 115, 1, {144, 33, 255}, "the bottom middle of the plan view"},
        {0, kCornerS, 1, {255, 0, 0}, "S above 1: p and t fall below 0 and truncate to 0, not wrap to 255"},
        {0, 0.4, 1, {255, 152, 152}, "1 - S just below 0.6 at extended precision; double would give 153"},
        {359.99999999999994, 1, 1, {255, 0, 0}, "the largest hue below 360 stays in sector 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.H, c.S, c.V), c.expected) << c.why << " (H " << c.H << ")";
}

// Inputs no caller passes: the documented total behaviour.
TEST(HsvToRgb, OutsideTheCallersRanges) {
    const Case cases[] = {
        {360, 1, 1, {255, 0, 0}, "360 is red again"},
        {780, 1, 1, {255, 255, 0}, "hues wrap modulo 360"},
        {-30, 1, 1, {255, 0, 127}, "a negative hue wraps to 330"},
        {-1e-300, 1, 1, {255, 0, 0}, "a tiny negative hue wraps to 0, not 360"},
        {1e300, 0, 1, {255, 255, 255}, "a huge hue with no saturation is still grey"},
        {kNaN, 1, 1, {255, 0, 0}, "a NaN hue is taken as 0"},
        {kInf, 1, 1, {255, 0, 0}, "an infinite hue is taken as 0"},
        {-kInf, 1, 1, {255, 0, 0}, "an infinite hue is taken as 0"},
        {0, kNaN, 1, {255, 0, 0}, "NaN channel reals give 0"},
        {0, 0, kNaN, {0, 0, 0}, "NaN channel reals give 0"},
        {0, 0, 2, {254, 254, 254}, "only the low 8 bits of Trunc(510) are kept"},
        {0, 0, kInf, {255, 255, 255}, "infinity saturates to the largest int64, low byte 255"},
        {0, 0, -kInf, {0, 0, 0}, "minus infinity saturates to the smallest int64, low byte 0"},
        {0, 0, 1e300, {255, 255, 255}, "beyond the int64 range saturates"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.H, c.S, c.V), c.expected) << c.why;
}

}  // namespace
