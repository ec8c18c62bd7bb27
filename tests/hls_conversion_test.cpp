#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "colour/hls.h"
#include "long_double_bridge.h"

namespace {

// The cases are exact in every format, so they are written as long doubles.
long double HlsValue(long double m1, long double m2, long double hue) {
    using testing_bridge::ToExtended;
    return testing_bridge::ToLongDouble(colour::HlsValue(ToExtended(m1), ToExtended(m2), ToExtended(hue)));
}
using colour::TColor;

TColor Rgb(int r, int g, int b) { return colour::PackRgb(r, g, b); }

TColor Convert(double H, double L, double S) {
    TColor c = 0xDEADBEEF;
    colour::HlsToRgb(H, L, S, c);
    return c;
}

struct ValueCase {
    long double hue;
    long double expected;
    const char* why;
};

TEST(HlsValue, HueRegionsAndReductions) {
    const long double m1 = 0.25L, m2 = 0.75L;
    const ValueCase cases[] = {
        {0, m1, "the ramp starts at m1"},
        {30, 0.5L, "half way up the rising ramp"},
        {60, m2, "60 is not on the ramp"},
        {120, m2, "the plateau"},
        {210, 0.5L, "half way down the falling ramp"},
        {240, m1, "240 is past the falling ramp"},
        {300, m1, "the floor"},
        {360, m1, "360 is not reduced"},
        {390, 0.5L, "above 360 is reduced once"},
        {480, m2, "480 reduces once to 120"},
        {-120, m1, "-120 gains 360 once and is 240"},
        {-150, 0.5L, "-150 gains 360 and is 210, on the falling ramp"},
        {-330, 0.5L, "-330 gains 360 once and is 30, on the ramp"},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(HlsValue(m1, m2, c.hue), c.expected) << c.why;
}

struct Case {
    double H, L, S;
    TColor expected;
    const char* why;
};

TEST(HlsToRgb, DoubleHexconeCases) {
    const Case cases[] = {
        {0, 0.5, 0, Rgb(127, 127, 127), "no saturation is grey Trunc(L * 255)"},
        {0, 0.5, 1, Rgb(255, 0, 0), "red at mid lightness"},
        {120, 0.5, 1, Rgb(0, 255, 0), "green alone"},
        {240, 0.5, 1, Rgb(0, 0, 255), "blue alone"},
        {0, 0.75, 1, Rgb(255, 127, 127), "the upper cone's m2 form; 127.5 truncates"},
        {0, 0, 1, Rgb(0, 0, 0), "the bottom tip is black"},
        {200, 0, 0.5, Rgb(0, 0, 0), "the bottom tip is black whatever H and S"},
        {0, 1, 0, Rgb(255, 255, 255), "the top tip is white"},
        {30, 58.0 / 115, 100.0 / 115, Rgb(238, 128, 18), "widest ring, upper form of m2"},
        {30, 57.0 / 115, 100.0 / 115, Rgb(236, 126, 16), "just below mid lightness, lower form of m2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.H, c.L, c.S), c.expected) << c.why;
}

TEST(HlsToRgb, OutsideTheCallersRanges) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {kNaN, 0.5, 1, Rgb(0, 0, 0), "a NaN hue falls through to m1 in every channel"},
        {kInf, 0.75, 1, Rgb(127, 127, 127), "an infinite hue gives m1 = 0.5 in every channel"},
        {0, kNaN, 1, Rgb(0, 0, 0), "NaN lightness gives NaN channels, which give 0"},
        {0, 0.5, kNaN, Rgb(0, 0, 0), "NaN saturation gives NaN channels"},
        {0, 2, 0, Rgb(254, 254, 254), "only the low 8 bits of Trunc(510) are kept"},
        {0, kInf, 0, Rgb(255, 255, 255), "infinity saturates to the largest int64, low byte 255"},
        {0, -1e300, 0, Rgb(0, 0, 0), "far below the int64 range saturates, low byte 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Convert(c.H, c.L, c.S), c.expected) << c.why;
}

// One hue at two prepared lightnesses gives what two separate conversions
// give, for the cases above and for random hues, lightnesses (both forms
// of m2) and saturations.
TEST(HlsToRgb, OneHueAtTwoLightnessesAgreesWithTwoConversions) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Input {
        double H, L, S;
    };
    std::vector<Input> inputs = {{0, 0.5, 0}, {kNaN, 0.5, 1}, {kInf, 0.75, 1}, {-kInf, 0.3, 1}, {0, kNaN, 1},
                                 {0, 0.5, kNaN}, {0, 2, 0}, {480, 0.2, 0.9}, {-120, 0.8, 0.1}, {360, 0.5, 1}};
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> hue(-200, 560), unit(0, 1);
    for (int k = 0; k < 100000; ++k) inputs.push_back({hue(random), unit(random), k % 50 == 0 ? 0 : unit(random)});
    for (std::size_t k = 0; k + 1 < inputs.size(); ++k) {
        const Input& a = inputs[k];
        const double otherL = inputs[k + 1].L;
        const colour::HlsLightness first = colour::PrepareHls(a.L, a.S), second = colour::PrepareHls(otherL, a.S);
        TColor one = 0, two = 0;
        colour::HlsToRgb(a.H, first, second, one, two);
        ASSERT_EQ(one, Convert(a.H, a.L, a.S)) << a.H << " " << a.L << " " << a.S;
        ASSERT_EQ(two, Convert(a.H, otherL, a.S)) << a.H << " " << otherL << " " << a.S;
    }
}

}  // namespace
