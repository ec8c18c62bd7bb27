#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "colour/colour.h"
#include "colour/hls.h"
#include "colour/hsv.h"
#include "colour/inverse.h"

namespace {

struct Case {
    int r, g, b;
    double hue, hsvSaturation, value, lightness, hlsSaturation;
    const char* why;
};

// Worked out by hand from the models' definitions.
TEST(InverseConversions, EdgeCases) {
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, "black: no hue, no saturation, the bottom tip"},
        {255, 255, 255, 0, 0, 1, 1, 0, "white: the top tip"},
        {128, 128, 128, 0, 0, 128 / 255.0, 128 / 255.0, 0, "a grey lies on the axis"},
        {255, 0, 0, 0, 1, 1, 0.5, 1, "red: hue 0"},
        {255, 255, 0, 60, 1, 1, 0.5, 1, "yellow: 60"},
        {0, 255, 0, 120, 1, 1, 0.5, 1, "green: 120"},
        {0, 255, 255, 180, 1, 1, 0.5, 1, "cyan: 180"},
        {0, 0, 255, 240, 1, 1, 0.5, 1, "blue: 240"},
        {255, 0, 255, 300, 1, 1, 0.5, 1, "magenta: 300"},
        {255, 0, 1, 360 - 60.0 / 255, 1, 1, 0.5, 1, "just short of a turn stays below 360, not 0"},
        {255, 165, 0, 60 * 165 / 255.0, 1, 1, 0.5, 1, "orange"},
        {128, 0, 0, 0, 1, 128 / 255.0, 128 / 510.0, 1, "a dark red: full saturation below full value"},
        {255, 128, 128, 0, 127 / 255.0, 1, 383 / 510.0, 127 / 127.0, "a light red: above mid-lightness"},
        {64, 128, 192, 210, 128 / 192.0, 192 / 255.0, 256 / 510.0, 128 / 254.0, "#4080C0"},
    };
    for (const Case& c : cases) {
        const auto r = static_cast<std::uint8_t>(c.r), g = static_cast<std::uint8_t>(c.g),
                   b = static_cast<std::uint8_t>(c.b);
        const colour::HsvCoordinates hsv = colour::RgbToHsv(r, g, b);
        const colour::HlsCoordinates hls = colour::RgbToHls(r, g, b);
        EXPECT_DOUBLE_EQ(hsv.hue, c.hue) << c.why;
        EXPECT_DOUBLE_EQ(hsv.saturation, c.hsvSaturation) << c.why;
        EXPECT_DOUBLE_EQ(hsv.value, c.value) << c.why;
        EXPECT_DOUBLE_EQ(hls.hue, c.hue) << c.why;
        EXPECT_DOUBLE_EQ(hls.lightness, c.lightness) << c.why;
        EXPECT_DOUBLE_EQ(hls.saturation, c.hlsSaturation) << c.why;
    }
}

// Each channel of a sample that holds the extremes, their neighbours and
// mid-grey's, with steps between.
std::vector<int> ChannelSample() {
    std::vector<int> values{0, 1, 2, 127, 128, 129, 253, 254, 255};
    for (int v = 15; v < 255; v += 15) values.push_back(v);
    return values;
}

// Read backwards and converted forward again, a colour comes back as it
// was, or one truncation step below in a channel.
TEST(InverseConversions, RoundTripThroughTheForwardConversions) {
    const std::vector<int> sample = ChannelSample();
    int worst = 0;
    for (const int r : sample)
        for (const int g : sample)
            for (const int b : sample) {
                const auto R = static_cast<std::uint8_t>(r), G = static_cast<std::uint8_t>(g),
                           B = static_cast<std::uint8_t>(b);
                const colour::HsvCoordinates hsv = colour::RgbToHsv(R, G, B);
                std::uint8_t hr = 0, hg = 0, hb = 0;
                colour::HsvToRgb(hsv.hue, hsv.saturation, hsv.value, hr, hg, hb);
                const colour::HlsCoordinates hls = colour::RgbToHls(R, G, B);
                colour::TColor packed = 0;
                colour::HlsToRgb(hls.hue, hls.lightness, hls.saturation, packed);
                const int offs[] = {r - hr, g - hg, b - hb, r - colour::RedOf(packed), g - colour::GreenOf(packed),
                                    b - colour::BlueOf(packed)};
                for (const int off : offs) {
                    EXPECT_TRUE(off == 0 || off == 1) << "(" << r << ", " << g << ", " << b << ") came back off by " << off;
                    worst = std::max(worst, std::abs(off));
                }
            }
    EXPECT_LE(worst, 1);
}

}  // namespace
