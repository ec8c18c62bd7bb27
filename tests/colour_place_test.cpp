#include <gtest/gtest.h>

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

TEST(ParseColour, RefusesWhatIsNoColourWithOneSentence) {
    for (const char* text : {"#12", "300 0 0", "blurple", "", "   ", "#GGGGGG", "1 2", "1 2 3 4", "-1 0 0", "#1234567",
                             "12 34 5a", "transparent", "1000 0 0"}) {
        EXPECT_FALSE(picture::ParseColour(text).has_value()) << '"' << text << '"';
    }
    EXPECT_NE(picture::NoColourWords(picture::Language::English).find("#RRGGBB"), std::string::npos);
}

TEST(PlanPlace, SaysWhereTheDrawingShowsAColour) {
    const struct {
        Rgb colour;
        int x, y;
        bool inHexagon;
        const char* words;  // what the words must say
        const char* why;
    } cases[] = {
        {{255, 0, 0}, 235, 152, false, "outside the hexagon drawn", "red's plan point (115, 0) is on the unpainted boundary"},
        {{255, 165, 0}, 210, 80, false, "outside the hexagon drawn", "orange lies beyond the edge between two corners"},
        {{255, 219, 175}, 150, 132, true, "the drawing paints it there", "a pale orange of the top face"},
        {{64, 128, 192}, 54, 190, true, "darker than the top face", "#4080C0: hue 210, below full value"},
        {{255, 255, 255}, 120, 152, true, "the drawing paints it there", "white, the centre"},
        {{0, 0, 0}, 120, 152, true, "darker than the top face", "black has no hue or saturation"},
        {{128, 0, 0}, 235, 152, false, "darker than the top face, too", "a dark red: outside and darker"},
    };
    for (const auto& c : cases) {
        const picture::PlanPlace place = picture::PlaceInPlanView(c.colour, kImageHeight);
        EXPECT_EQ(place.x, c.x) << c.why;
        EXPECT_EQ(place.y, c.y) << c.why;
        EXPECT_EQ(place.inHexagon, c.inHexagon) << c.why;
        const std::string words = picture::PlanPlaceWords(place, picture::Language::English);
        EXPECT_NE(words.find(c.words), std::string::npos) << c.why << ": " << words;
        EXPECT_NE(words.find("pixel (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"), std::string::npos)
            << words;
    }
}

TEST(SidePlace, SaysWhereTheDoubleHexconeHoldsAColour) {
    using Where = picture::SidePlace::Where;
    const struct {
        Rgb colour;
        std::int32_t front;
        Where where;
        const char* words;
        const char* why;
    } cases[] = {
        {{255, 0, 0}, 30, Where::OnFace, "pixel (343, 152), lower cone, front face: on the face",
         "red: the front face's left corner on the widest ring"},
        {{238, 128, 18}, 30, Where::OnFace, "on the face", "the colour of pixel (400, 152), the widest ring"},
        {{255, 128, 0}, 30, Where::OutsideTheSolid, "pixel (400, 152), lower cone, front face: outside the double hexcone",
         "a full orange: the middle of a face is less saturated than its corners"},
        {{255, 0, 0}, 90, Where::OnFace, "left face: on the face", "with RYGC in front, red is the left face's corner"},
        {{64, 128, 192}, 30, Where::FarSide, "GCBM brings its face to the front", "#4080C0 is behind, at hue 210"},
        {{64, 128, 192}, 210, Where::InsideTheSolid, "inside the double hexcone", "and with GCBM in front, inside"},
        {{128, 128, 128}, 30, Where::InsideTheSolid, "a grey, on the axis", "greys lie on the axis"},
        {{255, 255, 255}, 30, Where::TopTip, "top tip", "white at the top tip"},
        {{0, 0, 0}, 90, Where::BottomTip, "bottom tip", "black at the bottom tip"},
    };
    for (const auto& c : cases) {
        const picture::SidePlace place = picture::PlaceInSideView(c.colour, c.front);
        EXPECT_EQ(place.where, c.where) << c.why;
        const std::string words = picture::SidePlaceWords(place, picture::Language::English);
        EXPECT_NE(words.find(c.words), std::string::npos) << c.why << ": " << words;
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
