#include <gtest/gtest.h>

#include <cmath>

#include "render/tilt.h"

#include <cstdint>
#include <string>
#include <vector>

#include "colour/colour.h"
#include "picture/colour_place.h"
#include "picture/faces.h"
#include "surface.h"

namespace {

using picture::Rgb;
using testing_surface::kHeight;
using testing_surface::kImageHeight;
using testing_surface::kWidth;

TEST(ParseColour, AcceptsEveryWayOfWritingAColour) {
    const struct {
        const char* text;
        Rgb colour;
    } cases[] = {
        {"#FFA500", {255, 165, 0}}, {"ffa500", {255, 165, 0}}, {"#fa0", {255, 170, 0}},
        {"255 165 0", {255, 165, 0}}, {"255, 165, 0", {255, 165, 0}}, {"orange", {255, 165, 0}},
        {"Teal", {0, 128, 128}}, {"  #4080C0 ", {64, 128, 192}}, {"RebeccaPurple", {102, 51, 153}},
        {"0 0 0", {0, 0, 0}}, {"#000", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::optional<Rgb> entry = picture::ParseColour(c.text);
        ASSERT_TRUE(entry.has_value()) << c.text;
        EXPECT_EQ(*entry, c.colour) << c.text;
    }
    EXPECT_EQ(picture::ColourNameCount(), 148u) << "CSS's colour keywords but transparent";
}

// CSS's functional notations, each worked out by hand from CSS's own
// definitions (hsl(): the sector formula; hwb(): the pure hue mixed with
// white and black), both forms, with units and an alpha left aside.
TEST(ParseColour, TakesCssFunctionalNotations) {
    const struct {
        const char* text;
        Rgb colour;
    } cases[] = {
        {"rgb(255 128 0)", {255, 128, 0}}, {"rgb(255, 128, 0)", {255, 128, 0}}, {"RGB(255,128,0)", {255, 128, 0}},
        {"rgba(255, 128, 0, 0.5)", {255, 128, 0}}, {"rgb(255 128 0 / 50%)", {255, 128, 0}},
        {"rgb(100% 50% 0%)", {255, 128, 0}},  // 127.5 rounds up
        {"rgb(100%, 20%, 0%)", {255, 51, 0}}, {"rgb(300 -5 12.4)", {255, 0, 12}},  // clamped, rounded
        {"hsl(30 100% 50%)", {255, 128, 0}}, {"hsl(30, 100%, 50%)", {255, 128, 0}}, {"hsla(30, 100%, 50%, 1)", {255, 128, 0}},
        {"hsl(30deg 100% 50%)", {255, 128, 0}}, {"hsl(0.5turn 100% 50%)", {0, 255, 255}}, {"hsl(200grad 100% 50%)", {0, 255, 255}},
        {"hsl(3.14159265rad 100% 50%)", {0, 255, 255}}, {"hsl(390 100% 50%)", {255, 128, 0}}, {"hsl(-330 100% 50%)", {255, 128, 0}},
        {"hsl(120 100 25)", {0, 128, 0}},  // numbers as percentages in the space-separated form
        {"hsl(0 0% 100%)", {255, 255, 255}}, {"hsl(240 100% 75%)", {128, 128, 255}}, {"hsl(20 60% 31.4%)", {128, 64, 32}},
        {"hwb(30 0% 0%)", {255, 128, 0}}, {"hwb(0 20% 20%)", {204, 51, 51}}, {"hwb(90 60% 60%)", {128, 128, 128}},
        {"hwb(120 0% 50% / 0.3)", {0, 128, 0}}, {"  hsl( 30  100%  50% )  ", {255, 128, 0}},
    };
    for (const auto& c : cases) {
        const std::optional<Rgb> entry = picture::ParseColour(c.text);
        ASSERT_TRUE(entry.has_value()) << c.text;
        EXPECT_EQ(*entry, c.colour) << c.text;
    }
    for (const char* text : {"rgb(255 128)", "rgb(255, 128 0)", "rgb(255, 50%, 0)", "rgb(1 2 3 4)", "hsl(30, 100, 50)",
                             "hsl(30% 100% 50%)", "hwb(30, 0%, 0%)", "rgb(255 128 0 / )", "rgb(10deg 0 0)", "hsl(30 100% 50% / 1deg)",
                             "cmyk(0 0 0 0)", "rgb(255 128 0", "rgb()", "hsl(1e 100% 50%)", "rgb(0x10 0 0)"}) {
        EXPECT_FALSE(picture::ParseColour(text).has_value()) << '"' << text << '"';
    }
}

// CSS's notations by its real arithmetic, each channel to the nearest
// byte, a half up: worked out exactly by hand, where a double's arithmetic
// lands a hair below the half.
TEST(ParseColour, ReadsCssNotationsByExactArithmetic) {
    const struct {
        const char* text;
        Rgb colour;
        const char* why;
    } cases[] = {
        {"hsl(2 100% 50%)", {255, 9, 0}, "green 0.5 - 0.5 (9 - 8 - 2/30) = 1/30, times 255 is 8.5 exactly: 9"},
        {"hsl(14 100% 50%)", {255, 60, 0}, "green 7/30 of 255 is 59.5 exactly: 60"},
        {"hwb(140 10% 10%)", {26, 230, 94}, "blue (1/3) 0.8 + 0.1 = 11/30 of 255 is 93.5 exactly: 94; red 25.5, green 229.5"},
        {"rgb(30% 0% 0%)", {77, 0, 0}, "0.3 of 255 is 76.5 exactly: 77"},
        {"hsl(1e30 100% 50%)", {255, 68, 0}, "the double nearest 10^30 is 16 above a multiple of 360: hue 16, green 68"},
        {"hsl(16777217 100% 50%)", {0, 255, 72}, "16777217 is 137 of its turn: read as a whole, not drifting"},
        {"hsl(1e300 100% 50%)", {255, 0, 0}, "beyond a float's range: hue 0, as the browsers take it"},
        {"hsl(1e999 100% 50%)", {255, 0, 0}, "infinite: hue 0"},
        {"hsl(1e999deg 100% 50%)", {255, 0, 0}, "an infinite angle is taken, as CSS takes it"},
        {"rgb(1e999% 0 0)", {255, 0, 0}, "an infinite percentage is taken and clamped"},
        {"rgb(none 0 0)", {0, 0, 0}, "none in the space-separated form is zero"},
        {"hsl(0.1turn 100% 50%)", {255, 153, 0}, "a tenth of a turn is 36 degrees"},
    };
    for (const auto& c : cases) {
        const std::optional<Rgb> entry = picture::ParseColour(c.text);
        ASSERT_TRUE(entry.has_value()) << c.text;
        EXPECT_EQ(*entry, c.colour) << c.text << ": " << c.why;
    }
    // What CSS refuses: a space before the parenthesis, none in the comma form.
    for (const char* text : {"rgb (255 0 0)", "rgb(none, 0, 0)", "hsl(none, 100%, 50%)", "hsl(5. 100% 50%)"})
        EXPECT_FALSE(picture::ParseColour(text).has_value()) << '"' << text << '"';
}

TEST(ParseColour, RefusesWhatIsNoColourWithOneSentence) {
    for (const char* text : {"#12", "300 0 0", "blurple", "", "   ", "#GGGGGG", "1 2", "1 2 3 4", "-1 0 0", "#1234567",
                             "12 34 5a", "transparent", "1000 0 0", "99999999999 0 0", "0 0 0255",
                             "0 0 99999999999999999999999999999"}) {
        EXPECT_FALSE(picture::ParseColour(text).has_value()) << '"' << text << '"';
    }
    EXPECT_NE(picture::NoColourWords(picture::Language::English).find("#RRGGBB"), std::string::npos);
}

// Each colour's words say first where it lies in the hexcone itself, from
// its channels, then where the plan view (at V 1, saturation drawn as the
// distance over 115) puts it.
TEST(PlanPlace, SaysWhereTheHexconeHoldsAColourAndWhereTheDrawingPutsIt) {
    using picture::HexconePlace;
    const struct {
        Rgb colour;
        int x, y;
        bool inHexagon;
        HexconePlace model;
        const char* words;  // what the words must say
        const char* why;
    } cases[] = {
        {{255, 0, 0}, 235, 152, false, HexconePlace::TopEdge,
         "on the edge of the hexcone's top face, at V 1 and S 1. The plan view puts it on a corner of the hexagon drawn, which is not painted",
         "red: a corner of the top face; the drawing stops one pixel short of (115, 0)"},
        {{255, 255, 0}, 178, 52, false, HexconePlace::TopEdge, "on a corner of the hexagon drawn, which is not painted",
         "yellow: the corner at 60 degrees, which the drawn hexagon does not reach"},
        {{255, 165, 0}, 210, 80, false, HexconePlace::TopEdge,
         "on the edge of the hexcone's top face, at V 1 and S 1. The plan view draws saturation as the distance from the centre "
         "over 115, so between the corners it puts this point beyond the hexagon drawn.",
         "orange: on the edge of the hexcone, beyond the edge drawn"},
        {{255, 128, 0}, 219, 94, false, HexconePlace::TopEdge, "beyond the hexagon drawn",
         "#FF8000: the middle of the red-yellow edge, S 1 in the model"},
        {{255, 219, 175}, 150, 132, true, HexconePlace::TopFace,
         "on the hexcone's top face, at V 1, 0.31 of the way from the axis to its edge. The plan view paints it there.",
         "a pale orange of the top face"},
        {{255, 252, 252}, 121, 152, true, HexconePlace::TopFace, "0.01 of the way from the axis to its edge",
         "a near-white: on the top face, just off the axis"},
        {{64, 128, 192}, 54, 190, true, HexconePlace::Inside,
         "inside the hexcone itself, 0.67 of the way from the axis to its surface. The plan view, all at V 1, shows its hue and "
         "saturation there at full value.",
         "#4080C0: hue 210, below full value"},
        {{128, 64, 32}, 201, 123, true, HexconePlace::Inside, "inside the hexcone itself, 0.75 of the way",
         "#804020: strictly inside the hexcone"},
        {{255, 255, 255}, 120, 152, true, HexconePlace::TopCentre, "at the centre of the hexcone's top face: white. The plan view paints it there.",
         "white, the centre"},
        {{128, 128, 128}, 120, 152, true, HexconePlace::Axis, "on the axis of the hexcone itself: a grey, whose hue the model leaves undefined",
         "a grey: no hue"},
        {{0, 0, 0}, 120, 152, true, HexconePlace::Apex, "at the apex of the hexcone itself: black.", "black: the apex"},
        {{128, 0, 0}, 235, 152, false, HexconePlace::SideFace,
         "on a side face of the hexcone itself, at S 1, below its top face. The plan view puts it on a corner of the hexagon drawn, "
         "which is not painted: the drawing stops one pixel short of it. The plan view is all at V 1; this colour is darker.",
         "maroon: S 1 at V 0.5, on the side of the hexcone"},
    };
    for (const auto& c : cases) {
        const picture::PlanPlace place = picture::PlaceInPlanView(c.colour, kImageHeight);
        EXPECT_EQ(place.x, c.x) << c.why;
        EXPECT_EQ(place.y, c.y) << c.why;
        EXPECT_EQ(place.inHexagon, c.inHexagon) << c.why;
        EXPECT_EQ(place.model, c.model) << c.why;
        const std::string words = picture::PlanPlaceWords(place, picture::Language::English);
        EXPECT_NE(words.find(c.words), std::string::npos) << c.why << ": " << words;
        EXPECT_NE(words.find("pixel (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
            << words;
    }
}

TEST(SidePlace, SaysWhereTheDoubleHexconeHoldsAColourAndWhereTheDrawingPutsIt) {
    using Where = picture::SidePlace::Where;
    using picture::DoubleHexconePlace;
    const struct {
        Rgb colour;
        std::int32_t front;
        Where where;
        DoubleHexconePlace model;
        const char* words;
        const char* why;
    } cases[] = {
        {{255, 0, 0}, 30, Where::WithItsSaturation, DoubleHexconePlace::Surface,
         "on the surface of the double hexcone itself, at S 1. The side view draws it at pixel (343, 152), lower cone, front face",
         "red: the front face's left corner on the widest ring"},
        {{238, 128, 18}, 30, Where::WithItsSaturation, DoubleHexconePlace::Inside,
         "inside the double hexcone itself, 0.87 of the way from the axis to its surface. The side view draws it at pixel (400, "
         "152), upper cone, front face, with its S.",
         "the colour of pixel (400, 152), the widest ring, whose S the drawing gives it"},
        {{255, 128, 0}, 30, Where::OtherSaturation, DoubleHexconePlace::Surface,
         "on the surface of the double hexcone itself, at S 1. The side view draws it at pixel (400, 152), lower cone, front face, "
         "where it paints S as the distance from the axis over 115: S 0.8696.",
         "a full orange: on the surface, where the drawing's face is less saturated"},
        {{128, 0, 0}, 30, Where::OtherSaturation, DoubleHexconePlace::Surface, "where it paints S as the distance from the axis over 115: S 0.",
         "maroon: on the surface at L 0.25, where the face drawn has S near 0.5"},
        {{255, 252, 252}, 30, Where::OtherSaturation, DoubleHexconePlace::Surface, "on the surface of the double hexcone itself, at S 1.",
         "#FFFCFC: S 1 near the top tip"},
        {{128, 64, 32}, 30, Where::OtherSaturation, DoubleHexconePlace::Inside,
         "inside the double hexcone itself, 0.60 of the way from the axis to its surface", "#804020: strictly inside"},
        {{255, 0, 0}, 90, Where::WithItsSaturation, DoubleHexconePlace::Surface, "left face, with its S.",
         "with RYGC in front, red is the left face's corner"},
        {{64, 128, 192}, 30, Where::FarSide, DoubleHexconePlace::Inside,
         "The side view shows it on a face out of view; GCBM brings that face to the front.", "#4080C0 is behind, at hue 210"},
        {{64, 128, 192}, 210, Where::OtherSaturation, DoubleHexconePlace::Inside, "0.50 of the way from the axis to its surface",
         "and with GCBM in front, in view"},
        {{128, 128, 128}, 30, Where::OtherSaturation, DoubleHexconePlace::Axis,
         "on the axis of the double hexcone itself: a grey, whose hue the model leaves undefined. The side view draws it at "
         "pixel (400, 152), upper cone, front face, in front of the axis.",
         "greys lie on the axis"},
        {{255, 255, 255}, 30, Where::TopTip, DoubleHexconePlace::TopTip,
         "at the top tip of the double hexcone itself: white. The side view does not paint the tips.", "white at the top tip"},
        {{0, 0, 0}, 90, Where::BottomTip, DoubleHexconePlace::BottomTip, "at the bottom tip", "black at the bottom tip"},
    };
    for (const auto& c : cases) {
        const picture::SidePlace place = picture::PlaceInSideView(c.colour, c.front);
        EXPECT_EQ(place.where, c.where) << c.why;
        EXPECT_EQ(place.model, c.model) << c.why;
        const std::string words = picture::SidePlaceWords(place, picture::Language::English);
        EXPECT_NE(words.find(c.words), std::string::npos) << c.why << ": " << words;
    }
}

// No colour lies outside either model's solid, and the words never say it
// does; each names exactly one place in each solid. Every colour on a grid
// of the RGB cube, in both languages.
TEST(ColourPlace, NoColourIsOutsideEitherSolid) {
    const char* hexconePlaces[] = {"apex of the hexcone", "axis of the hexcone", "centre of the hexcone's top face",
                                   "edge of the hexcone's top face", "on the hexcone's top face", "side face of the hexcone",
                                   "inside the hexcone itself"};
    const char* doublePlaces[] = {"bottom tip of the double", "top tip of the double", "axis of the double",
                                  "surface of the double", "inside the double"};
    const auto count = [](const std::string& words, const auto& phrases) {
        int n = 0;
        for (const char* phrase : phrases) n += words.find(phrase) != std::string::npos;
        return n;
    };
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Rgb colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
                for (const std::int32_t front : {30, 210}) {
                    const std::string plan = picture::PlanPlaceWords(picture::PlaceInPlanView(colour, kImageHeight), picture::Language::English);
                    const std::string side = picture::SidePlaceWords(picture::PlaceInSideView(colour, front), picture::Language::English);
                    ASSERT_EQ(plan.find("outside"), std::string::npos) << plan;
                    ASSERT_EQ(side.find("outside"), std::string::npos) << side;
                    ASSERT_EQ(count(plan, hexconePlaces), 1) << plan;
                    ASSERT_EQ(count(side, doublePlaces), 1) << side;
                    for (const std::string& slovene :
                         {picture::PlanPlaceWords(picture::PlaceInPlanView(colour, kImageHeight), picture::Language::Slovene),
                          picture::SidePlaceWords(picture::PlaceInSideView(colour, front), picture::Language::Slovene)})
                        ASSERT_EQ(slovene.find("zunaj piramide"), std::string::npos) << slovene;
                }
            }
}

// How far (in pixels, either way) the nearest pixel of exactly this colour
// lies from (x, y), up to limit; limit + 1 where there is none so near.
int NearestOfColour(render::Surface& surface, const testing_surface::Painted& painted, int x, int y,
                    colour::TColor colour, int limit) {
    for (int d = 0; d <= limit; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx) {
                const int px = x + dx, py = y + dy;
                if (std::max(std::abs(dx), std::abs(dy)) != d || px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
                if (painted.at(px, py) && surface.Pixel(px, py) == colour) return d;
            }
    return limit + 1;
}

Rgb Channels(colour::TColor c) {
    return {static_cast<std::uint8_t>(colour::RedOf(c)), static_cast<std::uint8_t>(colour::GreenOf(c)),
            static_cast<std::uint8_t>(colour::BlueOf(c))};
}

// Every colour the plan view paints, looked for, is marked within 3 pixels
// of a pixel painted with exactly that colour.
TEST(PlanPlace, FindsEveryPaintedColourWhereItIsPainted) {
    render::PixelBuffer surface = testing_surface::Filled(0xFFFFFF);
    render::DrawPlanView(surface, kImageHeight);
    const testing_surface::Painted painted =
        testing_surface::PaintedBy([](render::Surface& s) { render::DrawPlanView(s, kImageHeight); });
    int far = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!painted.at(x, y)) continue;
            const colour::TColor c = surface.Pixel(x, y);
            const picture::PlanPlace place = picture::PlaceInPlanView(Channels(c), kImageHeight);
            const int d = NearestOfColour(surface, painted, place.x, place.y, c, 3);
            worst = std::max(worst, d);
            if (d > 3 && ++far <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") marked at (" << place.x << ", " << place.y << ")";
        }
    EXPECT_EQ(far, 0);
    EXPECT_LE(worst, 3);
}

TEST(SidePlace, FindsEveryPaintedColourOfEveryFaceWhereItIsPainted) {
    const testing_surface::Painted painted =
        testing_surface::PaintedBy([](render::Surface& s) { render::DrawSideView(s, 30); });
    for (const picture::FaceChoice& face : picture::kFaceChoices) {
        render::PixelBuffer surface = testing_surface::Filled(0xFFFFFF);
        render::DrawSideView(surface, face.hue);
        int far = 0, unmarked = 0, worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!painted.at(x, y)) continue;
                const colour::TColor c = surface.Pixel(x, y);
                const picture::SidePlace place = picture::PlaceInSideView(Channels(c), face.hue);
                if (!place.HasMark()) {
                    if (++unmarked <= 5) ADD_FAILURE() << face.caption << ": pixel (" << x << ", " << y << ") not marked";
                    continue;
                }
                const int d = NearestOfColour(surface, painted, place.x, place.y, c, 3);
                worst = std::max(worst, d);
                if (d > 3 && ++far <= 5)
                    ADD_FAILURE() << face.caption << ": pixel (" << x << ", " << y << ") marked at (" << place.x << ", "
                                  << place.y << ")";
            }
        EXPECT_EQ(far + unmarked, 0) << face.caption;
    }
}

}  // namespace

// The sine and cosine Find a colour places with: exact where the values are
// (the axes, the halves at 30 and 60 degrees), within an ulp of the true
// value elsewhere, and the same angle whatever turn it is given in.
TEST(SineCosineOfDegrees, ExactWhereTheValuesAre) {
    const struct {
        double degrees, sine, cosine;
    } exact[] = {
        {0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1}, {-90, -1, 0},
        {30, 0.5, std::sqrt(3.0) / 2}, {150, 0.5, -std::sqrt(3.0) / 2}, {60, std::sqrt(3.0) / 2, 0.5}, {300, -std::sqrt(3.0) / 2, 0.5},
        {420, std::sqrt(3.0) / 2, 0.5}, {-60, -std::sqrt(3.0) / 2, 0.5}, {std::nan(""), 0, 1},
    };
    for (const auto& c : exact) {
        const render::SineCosine sc = render::SineCosineOfDegrees(c.degrees);
        // The halves and the axes exactly; the square root of 3 over 2 within an ulp.
        EXPECT_NEAR(sc.sine, c.sine, std::fabs(c.sine) == 0.5 || std::fabs(c.sine) == 1 || c.sine == 0 ? 0 : 2e-16) << c.degrees;
        EXPECT_NEAR(sc.cosine, c.cosine, std::fabs(c.cosine) == 0.5 || std::fabs(c.cosine) == 1 || c.cosine == 0 ? 0 : 2e-16) << c.degrees;
    }
    for (double degrees = -720; degrees <= 720; degrees += 7.25) {
        const render::SineCosine sc = render::SineCosineOfDegrees(degrees);
        // The reference from the angle turned into one turn first, where the radians lose least.
        const double radians = std::fmod(degrees, 360.0) * 3.14159265358979323846 / 180;
        EXPECT_NEAR(sc.sine, std::sin(radians), 1e-15) << degrees;
        EXPECT_NEAR(sc.cosine, std::cos(radians), 1e-15) << degrees;
    }
}
