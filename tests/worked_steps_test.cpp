// "How is it computed?": the steps' numbers, for conversions worked out by
// hand, and the last step of a pixel's against the pixel a Draw paints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "extended/decimal.h"
#include "picture/diagrams.h"
#include "picture/faces.h"
#include "picture/numbers.h"
#include "picture/worked_steps.h"
#include "render/pixel_buffer.h"

namespace {

using extended::Extended;
using picture::Language;

// Each step ends in a newline, and none of the expected fragments contains one, so a fragment can
// match only inside a single step, never across the seam of two.
std::string Joined(const std::vector<std::string>& steps) {
    std::string text;
    for (const std::string& step : steps) text += step + "\n";
    return text;
}

TEST(ExactDecimal, WritesTheValueItself) {
    struct Case {
        Extended value;
        // Counts significant digits, not places after the point. 2^70 has 22 digits in its whole
        // part, so with 20 the final 24 becomes 00; those zeros hold the places and stay, while
        // trailing zeros after a point are dropped.
        int digits;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {Extended(0.1), 20, "0.10000000000000000555", "the double nearest 0.1 is 0.1000000000000000055511151231257827..."},
        {Extended(0.4), 20, "0.4000000000000000222", "0.400000000000000022204460492503130808...: the 20th digit is a 0, dropped"},
        {Extended(127.5), 20, "127.5", "exact: no trailing zeros"},
        {Extended(1), 20, "1", "a whole number"},
        {Extended(0), 20, "0", "zero"},
        {Extended(-0.25), 20, "-0.25", "negative and exact"},
        {Extended(1) / 3, 20, "0.33333333333333333334", "1/3 to 64 bits is 0.3333333333333333333423..."},
        {(1 - Extended(0.4)) * 255, 20, "152.99999999999999434", "153 less 255 times the double's excess of 2^-54.6, 5.66e-15"},
        {Extended(1180591620717411303424.0), 20, "1180591620717411303400", "2^70: the digits beyond the 20th rounded off"},
        {Extended(2.5), 1, "2", "a tie rounds to the even digit"},
        {Extended(3.5), 1, "4", "a tie rounds to the even digit"},
        {Extended(9.5), 1, "10", "rounding up carries into a new digit"},
        {Extended(0.0009765625), 20, "0.0009765625", "2^-10: leading zeros after the point"},
    };
    for (const Case& c : cases) EXPECT_EQ(extended::ExactDecimal(c.value, c.digits), c.text) << c.why;
}

// The C library's correctly rounded digits of the same value as a long
// double, which holds every extended real exactly (it is the x87 format
// itself, or binary128), against the ones worked out from the bits.
TEST(ExactDecimal, AgreesWithTheCLibrary) {
    // The values alternate in sign and grow in size by 1.0137 a step, from about 1.2e-4 to about
    // 8e7, so they have digits on both sides of the point.
    Extended x = Extended(1) / 8100;
    const Extended factor = Extended(-10137) / 10000;
    for (int k = 0; k < 2000; ++k, x = x * factor) {
        // The mask drops the sign bit, 16383 is the exponent's bias, and 63 more comes off because
        // the significand is read as a whole number whose top bit is worth 2^63. For the value 1
        // the field is 16383 and the significand 2^63, so power is -63 and the product is 1 again.
        const int power = (extended::SignExponentOf(x) & 0x7FFF) - 16383 - 63;
        const long double same = std::ldexp(static_cast<long double>(extended::SignificandOf(x)), power);
        // The significand holds only the magnitude; the sign is bit 15 of the other word and has
        // to be put back separately.
        const long double value = (extended::SignExponentOf(x) & 0x8000) != 0 ? -same : same;
        char text[64];
        std::snprintf(text, sizeof text, "%.19Le", value);  // 20 significant digits
        // The two texts are laid out differently, one with an exponent and the other as
        // ExactDecimal writes it, so both are read back as long double and compared as numbers.
        EXPECT_EQ(std::strtold(extended::ExactDecimal(x).c_str(), nullptr), std::strtold(text, nullptr)) << text;
    }
}

TEST(FixedDecimal, RoundsTheExactValueAtTheLastPlace) {
    struct Case {
        double value;
        // Places after the point, which are all written even when they are zeros, unlike the
        // digits of ExactDecimal.
        int decimals;
        const char* text;
        const char* why;
    };
    // Only a value that lies exactly halfway in binary counts as a tie. 0.125 is 1/8, so it goes
    // to the even 0.12, and 0.375 is 3/8, so it goes to 0.38; 2.675 has no exact double, and the
    // one it gets lies below the halfway point, so it goes down.
    const Case cases[] = {
        {0.125, 2, "0.12", "an exact tie rounds to the even digit"},
        {0.375, 2, "0.38", "an exact tie rounds to the even digit"},
        {2.675, 2, "2.67", "the double nearest 2.675 is 2.67499999999999982236431605997495353221893310546875"},
        {0.89, 2, "0.89", "the double nearest 0.89 is a little above: rounds down to 0.89"},
        {0.995, 2, "0.99", "the double nearest 0.995 is 0.99499999999999999555910790149937383830547332763671875"},
        {9.996, 2, "10.00", "rounding up carries into a new whole digit"},
        {0.0004, 2, "0.00", "below half of the last place"},
        {0.006, 2, "0.01", "above half of the last place, where no digit was"},
        {-0.001, 2, "-0.00", "a small negative keeps its sign, as C writes it"},
        {0, 3, "0.000", "zero with its places"},
        {255, 0, "255", "no places: no point"},
        {2.5, 0, "2", "a tie to the even whole number"},
        {1e22, 1, "10000000000000000000000.0", "a large whole number, exactly"},
    };
    // Widening a double to Extended changes nothing, so the value rounded is the double's own and
    // not the decimal literal's.
    for (const Case& c : cases) EXPECT_EQ(extended::FixedDecimal(Extended(c.value), c.decimals), c.text) << c.why;
}

// The C library writes doubles correctly rounded: the same text for values
// spread over many binades and every number of places the program uses.
TEST(FixedDecimal, AgreesWithTheCLibrary) {
    // In size the values run from about 1.2e-4 to about 6.5e13. The first ones are below half of
    // the last place for every number of places but 4, so they also check zeros that keep a minus
    // sign, such as "-0".
    double x = 1.0 / 8100;
    for (int k = 0; k < 3000; ++k, x *= -1.0137) {
        for (const int decimals : {0, 1, 2, 4}) {
            // Room for any finite double: a sign, up to 309 whole digits, the point, 4 decimals
            // and the terminator come to 316.
            char text[400];
            std::snprintf(text, sizeof text, "%.*f", decimals, x);
            EXPECT_EQ(extended::FixedDecimal(Extended(x), decimals), text) << x << " " << decimals;
        }
    }
}

TEST(WorkedSteps, HsvShowsWhatTruncationActsOn) {
    struct Case {
        double hue, saturation, value;
        // Fragments that must occur somewhere in the joined steps; their order is not checked. The
        // escapes are the real minus sign (U+2212) and times sign (U+00D7), so a hyphen or a
        // letter x in the steps would not match.
        std::vector<const char*> contains;
        const char* why;
    };
    // The row for hue 90 by hand: h = 90 / 60 = 1.5, so the sector is 1 and f is 0.5. With S =
    // 100/115 = 0.8696, q = 1 - 0.4348 = 0.5652, times 255 is 144.1, giving 144; p = 1 - S =
    // 0.1304 gives 33.3, so 33.
    const Case cases[] = {
        {30, 1, 1, {"sector i = Trunc(h) = 0; f = h \u2212 i = 0.5.", "G: 0.5 \u00D7 255 = 127.5, truncated toward zero: 127.", "(#FF7F00)"},
         "127.5 truncates to 127"},
        {0, 0.4, 1,
         {"S 0.4000000000000000222", "p = (1 \u2212 S) \u00D7 V = 0.5999999999999999778.",
          "G: 0.5999999999999999778 \u00D7 255 = 152.99999999999999434, truncated toward zero: 152.", "(#FF9898)"},
         "S 0.4 held as a double gives 152, not 153"},
        {200, 0, 1, {"S is 0, so there is no hue: R, G and B are all V, 1.", "(#FFFFFF)"}, "grey whatever the hue"},
        {90, 100.0 / 115, 1, {"Sector 1 takes R = q, G = V, B = p.", "R 144, G 255, B 33"}, "the plan view's top point"},
        {270, 100.0 / 115, 1, {"Sector 4 takes R = t, G = p, B = V.", "R 144, G 33, B 255"}, "the plan view's bottom point"},
    };
    for (const Case& c : cases) {
        const std::string text = Joined(picture::HsvSteps(c.hue, c.saturation, c.value, Language::English));
        for (const char* part : c.contains) EXPECT_NE(text.find(part), std::string::npos) << c.why << "\n" << part << "\n" << text;
    }
}

TEST(WorkedSteps, HlsShowsTheBranchesAndTheReductions) {
    struct Case {
        double hue, lightness, saturation;
        std::vector<const char*> contains;
        const char* why;
    };
    // 58/115 and 57/115 are the two levels on either side of a half. For the first, m2 = L + S - L
    // × S = 0.9354 and m1 = 2L - m2 = 0.0733, which times 255 truncate to 238 and 18. For the
    // second, m2 = (1 + S) × L = 0.9267 and m1 = 0.0646, giving 236 and 16.
    const Case cases[] = {
        {30, 58.0 / 115, 100.0 / 115, {"L > 0.5, so", "R 238, G 128, B 18"}, "above mid-lightness"},
        {30, 57.0 / 115, 100.0 / 115, {"L \u2264 0.5, so", "R 236, G 126, B 16"}, "below it"},
        {0, 0.5, 1,
         {"L \u2264 0.5, so in extended precision m2 = (1 + S) \u00D7 L = 1.", "Hue for B: H \u2212 120 = \u2212120, below 0, so 360 more: 240.",
          "240 is 240 or more: m1 = 0.", "R 255, G 0, B 0"},
         "exactly 0.5 takes the (1 + S) L branch; 240 gives m1"},
        {300, 0.5, 1, {"Hue for R: H + 120 = 420, above 360, so 360 less: 60.", "60 is from 60 to below 180: m2 = 1.", "R 255, G 0, B 255"},
         "420 reduced once to 60, which gives m2"},
        {240, 0.5, 1, {"Hue for R: H + 120 = 360.", "360 is 240 or more: m1 = 0.", "R 0, G 0, B 255"}, "360 is not reduced"},
        {30, 0.75, 1, {"G: 0.75 \u00D7 255 = 191.25", "B: 0.5 \u00D7 255 = 127.5, truncated toward zero: 127."}, "L 0.75"},
        {10, 0.5, 0, {"S is 0, so there is no hue: R, G and B are all L, 0.5.", "R 127, G 127, B 127"}, "grey"},
    };
    for (const Case& c : cases) {
        const std::string text = Joined(picture::HlsSteps(c.hue, c.lightness, c.saturation, Language::English));
        for (const char* part : c.contains) EXPECT_NE(text.find(part), std::string::npos) << c.why << "\n" << part << "\n" << text;
    }
}

TEST(WorkedSteps, SloveneWritesDecimalCommas) {
    const std::string text = Joined(picture::HsvSteps(0, 0.4, 1, Language::Slovene));
    EXPECT_NE(text.find("0,5999999999999999778 \u00D7 255 = 152,99999999999999434, odrezano proti ni\u010Dli: 152."), std::string::npos) << text;
    // Looks for one number with a point rather than for any point, because sentences still end in
    // one.
    EXPECT_EQ(text.find("0.59"), std::string::npos) << text;
}

// The pixels whose arithmetic the drawing's edge cases give by hand.
TEST(WorkedSteps, APixelsStepsAreTheRenderersNumbers) {
    struct Case {
        int x, y;
        // The hue that names the front face, passed on to PixelSteps; all the rows here use 30.
        std::int32_t face;
        std::vector<const char*> contains;
        const char* why;
    };
    // y grows downwards, so i = 152 - y is positive above the centre (120, 152). In the first row
    // 57² + 100² = 13249, whose root 115.104 is just over the radius of 115, hence an S above 1.
    // In the fourth, 46 × 1.732 = 79.67 rounds to a depth of 80.
    const Case cases[] = {
        {177, 52, 30,
         {"j = x \u2212 120 = 57, i = 152 \u2212 y = 100.", "sqrt(13249) / 115 = 1.0009069611115273268",
          "B: \u22120.00090696111152732683536 \u00D7 255 = \u22120.23127508343946834302, truncated toward zero: 0.",
          "Pixel (177, 52) is painted R 253, G 255, B 0 (#FDFF00)."},
         "a plan point with S above 1: p below 0 truncates to 0, not 255"},
        {120, 152, 30, {"j is 0, so H = 90", "Pixel (120, 152) is painted R 255, G 255, B 255"}, "the centre"},
        {63, 252, 30, {"j = x \u2212 120 = \u221257, i = 152 \u2212 y = \u2212100.", "below 0, so 360 more", "R 1, G 0, B 255"},
         "a negative angle is turned"},
        {400, 141, 30,
         {"(front face, upper cone), with MRYG in front: level l = 46, offset j = 0", "Depth r = Round(l \u00D7 1.732) = 80.",
          "G: 0.5999999999999999778 \u00D7 255 = 152.99999999999999434, truncated toward zero: 152.", "R 223, G 152, B 82"},
         "extended precision gives 152 where double would give 153"},
        {343, 152, 30, {"(left face, lower cone)", "level l = 58, offset j = 54", "is below 0 on the left face, so 360 more", "R 253, G 3, B 10"},
         "the left face's write stays, its hue turned"},
        {457, 152, 30, {"(front face, lower cone)", "offset j = 57", "R 255, G 253, B 2"}, "written four times, the front face last"},
        {0, 0, 30, {"Pixel (0, 0) is not painted"}, "the background"},
    };
    for (const Case& c : cases) {
        const std::string text = Joined(picture::PixelSteps(c.x, c.y, picture::kImageHeight, c.face, Language::English));
        for (const char* part : c.contains) EXPECT_NE(text.find(part), std::string::npos) << c.why << "\n" << part << "\n" << text;
    }
}

// The last step names the pixel's own colour: the one a Draw with that face
// leaves there, for pixels of both diagrams and all six faces.
TEST(WorkedSteps, APixelsLastStepIsThePixelDrawn) {
    for (const picture::FaceChoice& face : picture::kFaceChoices) {
        // A new surface and new Diagrams for each face, so no pixel from the previous face's
        // drawing can be compared by mistake.
        render::PixelBuffer surface(picture::kWidth, picture::kHeight);
        picture::Diagrams diagrams;
        diagrams.Draw(surface, face.hue);
        int checked = 0;
        // Every third row is sampled, and in it every seventh column. The first column, y % 7,
        // shifts from row to row, so the samples fall in all columns over seven sampled rows
        // instead of always the same ones.
        for (int y = 50; y < 255; y += 3)
            for (int x = (y % 7); x < 520; x += 7) {
                const std::vector<std::string> steps = picture::PixelSteps(x, y, picture::kImageHeight, face.hue, Language::English);
                const std::string& last = steps.back();
                // An unpainted pixel has no colour in its last step, so there is nothing to
                // compare and it is not counted.
                if (last.find("is not painted") != std::string::npos) continue;
                const std::size_t hash = last.find('#');
                // ASSERT ends the test here, because npos + 1 wraps to 0 and substr would then
                // quietly take the start of the sentence as the colour.
                ASSERT_NE(hash, std::string::npos) << last;
                char expected[8];
                // Words are stored row by row, so the pixel is at y × width + x. The mask keeps
                // the low three bytes, which also holds the text to the six digits that fit in
                // expected.
                std::snprintf(expected, sizeof expected, "%06X",
                              static_cast<unsigned>(surface.Words()[static_cast<std::size_t>(y * picture::kWidth + x)] & 0xFFFFFF));
                EXPECT_EQ(last.substr(hash + 1, 6), expected) << face.caption << " (" << x << ", " << y << ")";
                ++checked;
            }
        // Keeps the test from passing with nothing compared: of roughly 5100 sampled pixels, more
        // than 1500 must be painted ones.
        EXPECT_GT(checked, 1500) << face.caption;
    }
}

TEST(WorkedSteps, AColourIsWorkedBackwardsAndForwards) {
    struct Case {
        picture::Rgb colour;
        const char* typed;
        std::vector<const char*> contains;
        const char* why;
    };
    // In the last row max + min = 255 + 204 = 459, above 255, so the divisor is 510 - 459 = 51; Δ
    // is also 51, which makes S exactly 1 for a pale colour.
    const Case cases[] = {
        {{255, 128, 0}, "#FF8000",
         {"max = 255, min = 0, \u0394 = max \u2212 min = 255.", "R is the largest, so H = 60 \u00D7 (G \u2212 B) / \u0394 = 60 \u00D7 (128 \u2212 0) / 255 = 30.117647058823528994.",
          "HSV: S = \u0394 / max = 1, V = max / 255 = 1.", "max + min \u2264 255, so S = \u0394 / (max + min) = 1.",
          "The round trip lands on R 255, G 127, B 0 (#FF7F00), not on R 255, G 128, B 0 (#FF8000)"},
         "128/255 of a turn's sixth comes back as 127.99999999999999822, truncated"},
        {{255, 0, 128}, "rgb(255 0 128)", {"= 60 \u00D7 (0 \u2212 128) / 255 = \u221230.117647058823528994.", "H is below 0, so 360 more: H = 329.88235294117646"},
         "a negative hue is turned"},
        {{0, 0, 255}, "blue", {"B is the largest", "The round trip lands on the colour itself, R 0, G 0, B 255 (#0000FF)."}, "a primary comes back"},
        {{128, 128, 128}, "grey", {"\u0394 is 0: a grey", "HLS: L = (max + min) / 510 = 0.50196078431372548323; \u0394 is 0, so S = 0."}, "no hue"},
        {{0, 0, 0}, "black", {"HSV: max is 0 (black), so S = 0 and V = 0.", "it lies at a tip, which is not painted"}, "black"},
        {{255, 204, 204}, "#FFCCCC", {"max + min > 255, so S = \u0394 / (510 \u2212 max \u2212 min) = 1."}, "above mid-lightness"},
    };
    for (const Case& c : cases) {
        const std::string text = Joined(picture::ColourSteps(c.colour, c.typed, picture::kImageHeight, 30, Language::English));
        for (const char* part : c.contains) EXPECT_NE(text.find(part), std::string::npos) << c.why << "\n" << part << "\n" << text;
    }
}

TEST(WorkedSteps, ReadsWhatIsAskedAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool taken;
        const char* why;
    };
    // Hue runs from 0 up to but not including 360, and S may be 1 but not more. Pixel 536 299 is
    // accepted and 537 0 is not, as columns count from 0. Each form takes its exact number of
    // values, neither fewer nor more.
    const Case cases[] = {
        {"hsv 30 1 1", true, "a conversion"},
        {"  HLS   30  0,5  1 ", true, "spaces, capitals and a decimal comma"},
        {"hsv 359.99 1 1", true, "just below a turn"},
        {"pixel 536 299", true, "the last pixel"},
        {"#FF8000", true, "a colour"},
        {"hsl(30 100% 50%)", true, "a CSS colour"},
        {"hsv 360 1 1", false, "a whole turn is out of range"},
        {"hsv -1 1 1", false, "a negative hue"},
        {"hsv 30 1.5 1", false, "S above 1"},
        {"hls 30 0.5", false, "a number missing"},
        {"hsv 30 1 1 1", false, "a number too many"},
        {"hsv 30 x 1", false, "not a number"},
        {"hsv 30 1e999 1", false, "infinite"},
        {"hsv 0x1F 1 1", false, "hexadecimal is no decimal number"},
        {"pixel 537 0", false, "outside the picture"},
        {"pixel -1 0", false, "outside the picture"},
        {"pixel 1.5 2", false, "not whole"},
        {"pixel 10", false, "a number missing"},
        {"", false, "nothing"},
        {"chartreusey", false, "no colour"},
    };
    for (const Case& c : cases) {
        const auto request = picture::ParseExplainRequest(c.text, Language::English);
        EXPECT_EQ(std::holds_alternative<picture::ExplainRequest>(request), c.taken) << c.text << ": " << c.why;
        // The result holds either a request or a message; get_if gives null for an accepted
        // request, so the message checks run only for refused ones.
        if (const auto* mistake = std::get_if<std::string>(&request)) {
            EXPECT_FALSE(mistake->empty());
            EXPECT_EQ(mistake->find('\n'), std::string::npos) << "one sentence: " << *mistake;
        }
    }
}

TEST(DecimalNumber, ReadsWhatAPersonWritesWhateverTheLocale) {
    struct Case {
        const char* text;
        // Empty means the text is refused. Overflow is refused, but underflow is not: 1e400 gives
        // nothing while 1e-400 gives 0.
        std::optional<double> value;
        const char* why;
    };
    const Case cases[] = {
        {"0.5", 0.5, "a point"},         {"0,5", 0.5, "a decimal comma"},   {"-30", -30.0, "a sign"},
        {".25", 0.25, "no whole part"},  {"1e-400", 0.0, "too small: 0"},   {"2e2", 200.0, "an exponent"},
        {"1e400", std::nullopt, "too large"}, {"0x1F", std::nullopt, "hexadecimal"}, {"inf", std::nullopt, "a word"},
        {"nan", std::nullopt, "a word"}, {"1.5.2", std::nullopt, "two points"}, {"", std::nullopt, "nothing"},
        {"1e", std::nullopt, "an exponent without digits"}, {"0.1", 0.1, "correctly rounded, as the double nearest 0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(picture::DecimalNumber(c.text), c.value) << c.text << ": " << c.why;
    // -0.0 compares equal to 0.0, so the table's comparison could not see a lost sign; signbit
    // can.
    EXPECT_TRUE(std::signbit(*picture::DecimalNumber("-1e-400"))) << "a negative underflow keeps its sign";
}

TEST(WorkedSteps, SaysBackWhatWasTypedSafely) {
    struct Case {
        // std::string, where the other tables hold const char*, because the row for the cut builds
        // its texts at run time.
        std::string typed;
        std::string said;
        const char* why;
    };
    // Escapes give the code point in hexadecimal, not the bytes: E2 80 AE decodes to U+202E. FF
    // cannot occur in UTF-8, so the byte's own value is shown. The ellipsis comes on top of the 60
    // characters kept, so 70 letters come back as 61 characters.
    const Case cases[] = {
        {"#FF8000", "#FF8000", "plain text as it is"},
        {"a\x1b[31mb", "a\\u{1B}[31mb", "a terminal escape shown, not sent"},
        {"x\xE2\x80\xAEy", "x\\u{202E}y", "a right-to-left override shown"},
        {"rde\u010Da", "rde\u010Da", "letters outside ASCII stay"},
        {std::string(70, 'a'), std::string(60, 'a') + "\u2026", "cut to 60 characters"},
        {"\xFF", "\\u{FF}", "a byte that is no UTF-8"},
    };
    for (const Case& c : cases) EXPECT_EQ(picture::SaidBack(c.typed), c.said) << c.why;
}

}  // namespace
