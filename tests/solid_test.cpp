// The models' own solids, tested by what only the true geometry gives, on
// the rendered pixels: a surface at S 1, a top face at V 1, a cut face at
// its level, a hue section of one hue, the cube from above the hexcone's
// top, colour for colour. The hexagon's hue and distance here are worked
// out from the angle and the edge the ray meets, not as the renderer does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "colour/colour.h"
#include "render/pixel_buffer.h"
#include "render/solid.h"
#include "picture/solid_words.h"

namespace {

using render::Solid;
using render::SolidView;
constexpr int kSize = render::kSolidPictureSize;
constexpr double kPi = 3.14159265358979323846;

struct Channels {
    int r, g, b;
    int Largest() const { return std::max({r, g, b}); }
    int Smallest() const { return std::min({r, g, b}); }
    bool White() const { return r == 255 && g == 255 && b == 255; }
};

class Picture {
public:
    explicit Picture(const SolidView& view) : buffer_(kSize, kSize) { render::DrawSolid(buffer_, view); }
    Channels At(int x, int y) {
        const colour::TColor c = buffer_.Pixel(x, y);
        return {colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)};
    }

private:
    render::PixelBuffer buffer_;
};

// A pixel's centre from the picture's centre, right and up.
double Across(int x) { return x + 0.5 - kSize / 2.0; }
double Upwards(int y) { return kSize / 2.0 - (y + 0.5); }

// The hexagon of circumradius 1, corners at 0, 60, ... degrees: how far
// along the ray at this angle its edge lies, and the edge's hue there.
struct EdgePoint {
    double reach;
    double hue;
};
EdgePoint EdgeAt(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360;
    const int k = std::min(5, static_cast<int>(a / 60));
    // The ray meets the side between corners k and k + 1, whose distance
    // from the centre is the apothem cos 30; the point is f of the way along it.
    const double fromMiddle = (a - 60 * k - 30) * kPi / 180;
    const double reach = std::cos(kPi / 6) / std::cos(fromMiddle);
    const double f = 0.5 + std::tan(fromMiddle) * std::cos(kPi / 6);  // the side is 1 long
    return {reach, 60 * (k + f)};
}

// Hue (degrees) and the spread of 8-bit channels, by the standard formula.
double HueOf(const Channels& c) {
    const int largest = c.Largest(), spread = largest - c.Smallest();
    double h;
    if (largest == c.r) h = 60.0 * (c.g - c.b) / spread;
    else if (largest == c.g) h = 60.0 * (c.b - c.r) / spread + 120;
    else h = 60.0 * (c.r - c.g) / spread + 240;
    return h < 0 ? h + 360 : h;
}
double HueApart(double a, double b) {
    const double d = std::fabs(std::fmod(a - b + 720, 360.0));
    return std::min(d, 360 - d);
}
// How far a hue read back from 8-bit channels may stray: each channel is
// a truncation away from its real value.
double HueSlack(const Channels& c) { return 60.0 * 2.5 / (c.Largest() - c.Smallest()); }

// Where the pixel centre lies in the hexagon of this circumradius seen from
// straight above: the fraction of the way to its edge (1 on the edge).
double HexagonalDistance(int x, int y, double radius) {
    const double dx = Across(x), dy = Upwards(y);
    const double angle = std::atan2(dy, dx) * 180 / kPi;
    return std::hypot(dx, dy) / (radius * EdgeAt(angle).reach);
}

const SolidView kFromAbove{Solid::Hexcone, 270, 90, std::nullopt, std::nullopt, std::nullopt};

TEST(Solid, FromAboveTheHexconesTopIsAllValueOneAndItsHueAndSaturationAreHexagonal) {
    Picture picture(kFromAbove);
    int inside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double d = HexagonalDistance(x, y, 115);
            const Channels c = picture.At(x, y);
            if (d > 1.0001) {
                ASSERT_TRUE(c.White()) << "outside the top face: (" << x << ", " << y << ")";
                continue;
            }
            if (d > 0.9999) continue;  // a pixel centre on the edge itself
            ++inside;
            ASSERT_EQ(c.Largest(), 255) << "V 1 on the top face: (" << x << ", " << y << ")";
            // S is the hexagonal distance: 1 at the whole edge, not at the corners alone.
            ASSERT_NEAR((c.Largest() - c.Smallest()) / 255.0, d, 1.5 / 255) << "(" << x << ", " << y << ")";
            if (d < 0.2) continue;
            const double angle = std::atan2(Upwards(y), Across(x)) * 180 / kPi;
            ASSERT_LE(HueApart(HueOf(c), EdgeAt(angle).hue), HueSlack(c)) << "(" << x << ", " << y << ")";
        }
    // The regular hexagon of circumradius 115 holds 3 sqrt(3) / 2 115^2 pixels.
    EXPECT_NEAR(inside, 3 * std::sqrt(3.0) / 2 * 115 * 115, 6 * 115);
}

TEST(Solid, TheTopFacesEdgeHasSaturationOneAndOrangeIsTheMiddleOfTheRedYellowEdge) {
    Picture picture(kFromAbove);
    // Just inside the edge at the middle of the red-yellow side (30 degrees,
    // the apothem from the centre): S 1 less a pixel's worth, hue 30.
    const double apothem = 115 * std::cos(kPi / 6) - 0.75;
    const int x = static_cast<int>(std::floor(kSize / 2.0 + apothem * std::cos(kPi / 6)));
    const int y = static_cast<int>(std::floor(kSize / 2.0 - apothem * std::sin(kPi / 6)));
    const Channels c = picture.At(x, y);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 3) << "#FF8000, half way from red to yellow";
    EXPECT_LE(c.b, 3);
}

TEST(Solid, TheCubeSeenAlongItsDiagonalIsTheHexconesTop) {
    Picture hexcone(kFromAbove);
    Picture cube({Solid::Cube, 270, 90, std::nullopt, std::nullopt, std::nullopt});
    int painted = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Channels a = hexcone.At(x, y), b = cube.At(x, y);
            const bool inside = HexagonalDistance(x, y, 115) < 1;
            ASSERT_EQ(!a.White() || inside, inside) << "(" << x << ", " << y << ")";
            ASSERT_EQ(!b.White() || inside, inside) << "(" << x << ", " << y << ")";
            if (!inside) continue;
            ++painted;
            ASSERT_LE(std::abs(a.r - b.r), 1) << "(" << x << ", " << y << ")";
            ASSERT_LE(std::abs(a.g - b.g), 1) << "(" << x << ", " << y << ")";
            ASSERT_LE(std::abs(a.b - b.b), 1) << "(" << x << ", " << y << ")";
        }
    EXPECT_GT(painted, 30000);
}

// Turns all the way round and tilts from straight below to straight above,
// in steps that fall on no symmetry of the solids.
std::vector<SolidView> Turns(Solid solid) {
    std::vector<SolidView> views;
    for (int azimuth = 0; azimuth < 360; azimuth += 37)
        for (int elevation = -90; elevation <= 90; elevation += 30)
            views.push_back({solid, azimuth + 0.5 * (elevation % 2), static_cast<double>(elevation), std::nullopt, std::nullopt, std::nullopt});
    return views;
}

// How much of the picture a view paints: every view shows the solid, whole
// (no pixel at the picture's border), its axis through the centre.
void ExpectWholeAndCentred(Picture& picture, const SolidView& view) {
    long painted = 0;
    double sumX = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (picture.At(x, y).White()) continue;
            ++painted;
            sumX += Across(x);
            ASSERT_TRUE(x > 0 && y > 0 && x < kSize - 1 && y < kSize - 1)
                << "azimuth " << view.azimuth << ", elevation " << view.elevation << ": cut off at (" << x << ", " << y << ")";
        }
    EXPECT_GT(painted, 8000) << "azimuth " << view.azimuth << ", elevation " << view.elevation;
    if (view.elevation == 90 || view.elevation == -90) {
        EXPECT_NEAR(sumX / painted, 0, 1.5);
    }
}

TEST(Solid, EveryPixelOfTheDoubleHexconeFromAnySideHasSaturationOne) {
    for (const SolidView& view : Turns(Solid::DoubleHexcone)) {
        Picture picture(view);
        ExpectWholeAndCentred(picture, view);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Channels c = picture.At(x, y);
                if (c.Largest() == c.Smallest()) continue;  // white outside, black or white at the tips
                // S 1: below mid-lightness the smallest channel 0, above it the largest 255.
                ASSERT_TRUE(c.Smallest() == 0 || c.Largest() == 255)
                    << "azimuth " << view.azimuth << ", elevation " << view.elevation << ": (" << x << ", " << y << ") is "
                    << c.r << " " << c.g << " " << c.b;
            }
    }
}

TEST(Solid, EveryPixelOfTheHexconeIsOnItsTopFaceOrASideFace) {
    for (const SolidView& view : Turns(Solid::Hexcone)) {
        Picture picture(view);
        ExpectWholeAndCentred(picture, view);
        long top = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Channels c = picture.At(x, y);
                if (c.White()) continue;
                top += c.Largest() == 255;
                ASSERT_TRUE(c.Largest() == 255 || c.Smallest() == 0)
                    << "azimuth " << view.azimuth << ", elevation " << view.elevation << ": (" << x << ", " << y << ") is "
                    << c.r << " " << c.g << " " << c.b;
            }
        // The top face shows from above only.
        if (view.elevation < 0) {
            EXPECT_EQ(top, 0) << "azimuth " << view.azimuth << ", elevation " << view.elevation;
        } else if (view.elevation > 0) {
            EXPECT_GT(top, 0) << "azimuth " << view.azimuth << ", elevation " << view.elevation;
        }
    }
}

TEST(Solid, EveryPixelOfTheCubeIsOnAFace) {
    for (const SolidView& view : Turns(Solid::Cube)) {
        Picture picture(view);
        ExpectWholeAndCentred(picture, view);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Channels c = picture.At(x, y);
                ASSERT_TRUE(c.Largest() == 255 || c.Smallest() == 0)
                    << "azimuth " << view.azimuth << ", elevation " << view.elevation << ": (" << x << ", " << y << ") is "
                    << c.r << " " << c.g << " " << c.b;
            }
    }
}

// The channel byte of a level: its product with 255 truncated, in more
// than double precision, as the conversions form it (0.6 gives 152).
int LevelByte(double level) { return static_cast<int>(static_cast<long double>(level) * 255); }

// How far along the ray at this angle (degrees) the edge of a regular
// polygon of circumradius 1 lies, its corners at 0, 360 / sides, ...
double PolygonReach(int sides, double degrees) {
    const double side = 360.0 / sides;
    double a = std::fmod(degrees, side);
    if (a < 0) a += side;
    return std::cos(kPi / sides) / std::cos((a - side / 2) * kPi / 180);
}

// Seen from straight above, a level cut leaves the section: a regular
// polygon of the size the model gives that level, all at the level; where
// the cut is at the widest of what is left, nothing else shows.
TEST(Solid, ALevelCutsFaceIsAllAtItsLevelAndAsLargeAsTheSection) {
    const struct {
        Solid solid;
        double level;
        int sides;
        double radius;   // the section's circumradius
        double turned;   // its first corner's angle
        bool widest;     // nothing of the solid is wider below the cut
        const char* why;
    } cases[] = {
        {Solid::Hexcone, 0.5, 6, 57.5, 0, true, "V 0.5: half the top face"},
        {Solid::Hexcone, 0.6, 6, 69, 0, true, "V 0.6, whose byte is 152"},
        {Solid::DoubleHexcone, 0.5, 6, 115, 0, true, "L 0.5: the widest ring"},
        {Solid::DoubleHexcone, 0.3, 6, 69, 0, true, "L 0.3: 0.6 of the way up the lower cone"},
        {Solid::DoubleHexcone, 0.8, 6, 46, 0, false, "L 0.8: 0.4 of the way down the upper cone, the ring wider below"},
        {Solid::Cube, 0.3, 3, 0.9 * 115, 0, true, "grey 0.3: a triangle, red, green and blue 0.9 of the way along their edges"},
        {Solid::Cube, 0.5, 6, 115 * std::cos(kPi / 6), 30, false,
         "grey 0.5: the edges' middles, with red, green and blue below and beyond"},
    };
    for (const auto& c : cases) {
        Picture picture({c.solid, 270, 90, c.level, std::nullopt, std::nullopt});
        int inside = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Channels p = picture.At(x, y);
                const double dx = Across(x), dy = Upwards(y);
                const double angle = std::atan2(dy, dx) * 180 / kPi - c.turned;
                const double d = std::hypot(dx, dy) / (c.radius * PolygonReach(c.sides, angle));
                if (d > 1.0001) {
                    if (c.widest) {
                        ASSERT_TRUE(p.White()) << c.why << ": (" << x << ", " << y << ")";
                    }
                    continue;
                }
                if (d > 0.9999) continue;
                ++inside;
                switch (c.solid) {
                case Solid::Hexcone: ASSERT_EQ(p.Largest(), LevelByte(c.level)) << c.why; break;
                case Solid::DoubleHexcone:
                    ASSERT_NEAR((p.Largest() + p.Smallest()) / 510.0, c.level, 1.0 / 255) << c.why;
                    break;
                case Solid::Cube: ASSERT_NEAR((p.r + p.g + p.b) / 765.0, c.level, 1.0 / 255) << c.why; break;
                }
            }
        const double area = c.sides / 2.0 * std::sin(2 * kPi / c.sides) * c.radius * c.radius;
        EXPECT_NEAR(inside, area, 6 * c.radius) << c.why;
    }
}

// Seen face on, from the middle of the half taken away, a hue section at a
// hue where the half left shows nothing beside its cut face is all hue H to
// the right of the axis and H + 180 to the left: for the hexagons the hues
// of their corners and of the middles of their sides, for the cube (whose
// sections near its tips are triangles) those of the corners alone.
TEST(Solid, AHueSectionsFaceIsAllOneHueEachSideOfTheAxis) {
    const struct {
        Solid solid;
        std::vector<double> hues;
    } cases[] = {
        {Solid::Hexcone, {0, 30, 90, 240}}, {Solid::DoubleHexcone, {0, 30, 150, 330}}, {Solid::Cube, {0, 60, 240}}};
    for (const auto& [solid, hues] : cases)
        for (const double hue : hues) {
            Picture picture({solid, hue - 90, 0, std::nullopt, hue, std::nullopt});
            int seen = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const Channels c = picture.At(x, y);
                    if (c.Largest() - c.Smallest() < 40 || std::fabs(Across(x)) < 2) continue;
                    ++seen;
                    const double expected = Across(x) > 0 ? hue : hue + 180;
                    ASSERT_LE(HueApart(HueOf(c), expected), HueSlack(c))
                        << static_cast<int>(solid) << " section " << hue << ": (" << x << ", " << y << ") is " << c.r << " "
                        << c.g << " " << c.b;
                }
            EXPECT_GT(seen, 2000) << static_cast<int>(solid) << " section " << hue;
        }
}

// Cut and section together: from above, the half left of the cut face.
TEST(Solid, ACutAndASectionTogetherLeaveHalfTheCutFace) {
    Picture picture({Solid::Hexcone, 270, 90, 0.6, 0.0, std::nullopt});
    int kept = 0, gone = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (HexagonalDistance(x, y, 0.6 * 115) > 0.99) continue;
            const Channels c = picture.At(x, y);
            if (Upwards(y) > 0) {
                ASSERT_EQ(c.Largest(), LevelByte(0.6)) << "the half of hues 0 to 180 is kept, cut at V 0.6: (" << x << ", " << y << ")";
                ++kept;
            } else {
                ASSERT_TRUE(c.White()) << "hues 180 to 360 are taken away: (" << x << ", " << y << ")";
                ++gone;
            }
        }
    EXPECT_GT(kept, 5000);
    EXPECT_EQ(kept, gone);
}

// What SolidAt says of a pixel is what DrawSolid painted there.
TEST(Solid, TheSampleOfAPixelIsWhatIsPaintedThere) {
    const SolidView views[] = {{Solid::Hexcone, 20, 30, std::nullopt, std::nullopt, std::nullopt},
                               {Solid::DoubleHexcone, 200, -35, 0.7, 45.0, std::nullopt},
                               {Solid::Cube, 111, 12, 0.4, std::nullopt, std::nullopt}};
    for (const SolidView& view : views) {
        render::PixelBuffer buffer(kSize, kSize);
        render::DrawSolid(buffer, view);
        for (int y = 0; y < kSize; y += 3)
            for (int x = 0; x < kSize; x += 3) {
                const std::optional<render::SolidSample> sample = render::SolidAt(view, x, y);
                ASSERT_EQ(sample ? sample->colour : 0xFFFFFFu, buffer.Pixel(x, y)) << "(" << x << ", " << y << ")";
            }
    }
    EXPECT_FALSE(render::SolidAt(views[0], -1, 5).has_value());
    EXPECT_FALSE(render::SolidAt(views[0], kSize, 5).has_value());
}

}  // namespace

namespace {

// A colour's point, where the view shows it, has that colour: the point is
// the model's own. Shown by a cut where it is hidden.
TEST(SolidPoint, EveryColoursPointIsWhereTheSolidShowsThatColour) {
    const Solid solids[] = {Solid::Hexcone, Solid::DoubleHexcone, Solid::Cube};
    const SolidView start[] = {{Solid::Hexcone, 20, 30, std::nullopt, std::nullopt, std::nullopt},
                               {Solid::Hexcone, 250, -20, std::nullopt, 100.0, std::nullopt}};
    int hidden = 0, shown = 0;
    for (const Solid solid : solids)
        for (SolidView view : start) {
            view.solid = solid;
            for (int r = 0; r < 256; r += 51)
                for (int g = 0; g < 256; g += 51)
                    for (int b = 0; b < 256; b += 51) {
                        const auto [red, green, blue] = std::array{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                                                   static_cast<std::uint8_t>(b)};
                        const std::optional<render::SolidPoint> before = render::SolidPointOf(view, red, green, blue);
                        hidden += !before || !before->inView;
                        const SolidView showing = render::ViewShowing(view, red, green, blue);
                        const std::optional<render::SolidPoint> point = render::SolidPointOf(showing, red, green, blue);
                        ASSERT_TRUE(point && point->inView) << static_cast<int>(solid) << ": " << r << " " << g << " " << b;
                        ++shown;
                        // Within a pixel of the solid's colour change (up to 10 steps a
                        // pixel on a face turned 15 degrees to the viewer) and the
                        // truncations, at the pixel or, at a corner of the outline, a neighbour.
                        int nearest = 256;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                if (const auto there = render::SolidAt(showing, point->x + dx, point->y + dy))
                                    nearest = std::min(nearest, std::max({std::abs(r - colour::RedOf(there->colour)),
                                                                          std::abs(g - colour::GreenOf(there->colour)),
                                                                          std::abs(b - colour::BlueOf(there->colour))}));
                        ASSERT_LE(nearest, 12) << static_cast<int>(solid) << ": " << r << " " << g << " " << b;
                    }
        }
    EXPECT_GT(hidden, 100) << "inside colours are hidden until cut";
    EXPECT_EQ(shown, 3 * 2 * 216);
}

TEST(SolidPoint, APointCutAwayHasNoPlaceAndTheSurfaceIsInView) {
    const SolidView cut{Solid::Hexcone, 20, 30, 0.5, std::nullopt, std::nullopt};
    EXPECT_FALSE(render::SolidPointOf(cut, 255, 0, 0).has_value()) << "red, V 1, above a cut at V 0.5";
    EXPECT_TRUE(render::SolidPointOf(cut, 100, 0, 0).has_value());
    const SolidView oblique{Solid::Hexcone, 20, 30, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_TRUE(render::SolidPointOf(oblique, 255, 128, 0)->inView) << "#FF8000, on the top face's edge facing the viewer";
    EXPECT_TRUE(render::SolidPointOf(oblique, 0, 128, 255)->inView) << "#0080FF, on the far edge of the top face, seen from above";
    EXPECT_FALSE(render::SolidPointOf(oblique, 0, 64, 128)->inView) << "#004080, on a side face round the back";
    EXPECT_FALSE(render::SolidPointOf(oblique, 128, 64, 32)->inView) << "#804020, inside";
}

// A hidden colour is said to be where it is. #804020 (no channel 0 or 255
// and V below 1) lies on none of the hexcone's faces; #004080 and, from
// straight above, #800000 (S 1, V 0.5) lie on side faces, whose outward
// normals point away from the viewer there (downwards, and round the back).
TEST(SolidPoint, AHiddenColourIsInsideOrOnTheFarSideWhicheverItIs) {
    const SolidView oblique{Solid::Hexcone, 20, 30, std::nullopt, std::nullopt, std::nullopt};
    const SolidView above{Solid::Hexcone, 20, 90, std::nullopt, std::nullopt, std::nullopt};
    const struct {
        SolidView view;
        std::uint8_t r, g, b;
        render::Hidden hidden;
        const char* words;
    } cases[] = {
        {oblique, 128, 64, 32, render::Hidden::Inside, "On the solid it is hidden inside; Show it cuts the solid open there."},
        {oblique, 0, 64, 128, render::Hidden::FarSide, "On the solid it is hidden on the far side; Show it cuts the solid open there."},
        {above, 128, 0, 0, render::Hidden::FarSide, "On the solid it is hidden on the far side; Show it cuts the solid open there."},
        {above, 128, 64, 32, render::Hidden::Inside, "On the solid it is hidden inside; Show it cuts the solid open there."},
    };
    for (const auto& c : cases) {
        const auto point = render::SolidPointOf(c.view, c.r, c.g, c.b);
        ASSERT_TRUE(point.has_value());
        EXPECT_FALSE(point->inView);
        EXPECT_EQ(point->hidden, c.hidden) << int(c.r) << " " << int(c.g) << " " << int(c.b);
        EXPECT_EQ(picture::SolidFoundWords(c.view, c.r, c.g, c.b, picture::Language::English), c.words);
    }
    EXPECT_EQ(picture::SolidFoundWords(above, 128, 0, 0, picture::Language::Slovene),
              "Na telesu je skrita na zadnji strani; z gumbom \u201EPoka\u017Ei\u201C telo tam prere\u017Eete.");
}

}  // namespace

namespace {

// Seen from the side (elevation 0) the rays run level, so each row of the
// picture is one height of the solid: z = H / 2 + (170 - (y + 0.5)), the
// picture centred on the solid's middle, one pixel a unit. Worked out by
// hand from the solids' sizes: the hexcone and the double hexcone 230
// high (twice the hexagons' circumradius of 115), the cube's grey diagonal
// 3 x 115 / sqrt(2) = 243.9518 high (each edge rises 115 / sqrt(2)). So
// each painted pixel's own level (the hexcone's V, the double hexcone's L,
// the cube's grey level (R + G + B) / 3) is z / H, within the byte's step.
TEST(SolidFromTheSide, EachRowIsOneLevelOfTheTrueHeight) {
    struct Case {
        Solid solid;
        double height;
        int top;  // the topmost painted row, by hand
        const char* why;
    };
    const Case cases[] = {
        {Solid::Hexcone, 230, 55, "the top face at z 230 is level with the rays: row 55 is z 229.5, row 54 would be 230.5"},
        {Solid::DoubleHexcone, 230, -1, "two tips, too thin at the top rows to pin the first one"},
        {Solid::Cube, 3 * 115 / std::sqrt(2.0), -1, "a corner at each end"},
    };
    for (const Case& c : cases) {
        for (const double azimuth : {0.0, 20.0, 45.0}) {
            Picture picture(SolidView{c.solid, azimuth, 0, std::nullopt, std::nullopt, std::nullopt});
            int top = kSize, painted = 0, worst = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const Channels p = picture.At(x, y);
                    if (p.White()) continue;
                    ++painted;
                    top = std::min(top, y);
                    const double z = c.height / 2 + Upwards(y);
                    const double level = z / c.height * 255;
                    // V is the largest channel, truncated; L the middle of
                    // the largest and the smallest; the grey level the mean.
                    const double shown = c.solid == Solid::Hexcone        ? p.Largest()
                                         : c.solid == Solid::DoubleHexcone ? (p.Largest() + p.Smallest()) / 2.0
                                                                           : (p.r + p.g + p.b) / 3.0;
                    const double off = c.solid == Solid::Hexcone ? shown - std::floor(level) : shown - level;
                    const int offBy = static_cast<int>(std::ceil(std::fabs(off) - 1e-9));
                    worst = std::max(worst, offBy);
                    if (std::fabs(off) > 1.5) {
                        ADD_FAILURE() << c.why << ": azimuth " << azimuth << ", pixel (" << x << ", " << y << ") shows level "
                                      << shown << " where its row's height gives " << level;
                        return;
                    }
                }
            EXPECT_GT(painted, 20000) << c.why;
            EXPECT_LE(worst, 2) << c.why;
            if (c.top >= 0) {
                EXPECT_EQ(top, c.top) << c.why << ", azimuth " << azimuth;
            }
        }
    }
}

// The cube's channels are its coordinates times 255, truncated: exactly,
// for every pixel of several views, among them many whose products lie
// at or above a half (where rounding would give another byte).
TEST(SolidCube, ChannelsAreTheCoordinatesTruncated) {
    int halvesAndAbove = 0, checked = 0;
    for (const SolidView& view : {SolidView{Solid::Cube, 20, 30, std::nullopt, std::nullopt, std::nullopt},
                                 SolidView{Solid::Cube, 200, -40, 0.6, std::nullopt, std::nullopt}, SolidView{Solid::Cube, 75, 90, std::nullopt, 10.0, std::nullopt}}) {
        for (int y = 0; y < kSize; y += 2)
            for (int x = 0; x < kSize; x += 2) {
                const auto sample = render::SolidAt(view, x, y);
                if (!sample) continue;
                const double reals[3] = {sample->first, sample->second, sample->third};
                const int bytes[3] = {colour::RedOf(sample->colour), colour::GreenOf(sample->colour), colour::BlueOf(sample->colour)};
                for (int k = 0; k < 3; ++k) {
                    // Exact: a double times 255 needs 61 bits, which a long double holds.
                    const long double product = static_cast<long double>(reals[k]) * 255;
                    ASSERT_EQ(bytes[k], static_cast<int>(std::floor(product))) << "pixel (" << x << ", " << y << "), channel " << k;
                    halvesAndAbove += product - std::floor(product) >= 0.5L;
                    ++checked;
                }
            }
    }
    EXPECT_GT(halvesAndAbove, checked / 4) << "enough products at or above a half that rounding would show";
}

}  // namespace

// A slab: a cut from below takes away all below its level. Seen from
// straight below, the face it leaves is all at that level and no pixel
// shows a point below it (the faces that flare out above it show too);
// from the side, the painted rows span the slab's height (the hexcone 230
// pixels tall: 0.8 - 0.3 of it is 115 rows) and none of it lies outside it.
TEST(SolidSlab, ACutFromBelowLeavesAFaceAllAtItsLevel) {
    for (const Solid solid : {Solid::Hexcone, Solid::DoubleHexcone, Solid::Cube}) {
        const SolidView below{solid, 20, -90, std::nullopt, std::nullopt, 0.4};
        int pixels = 0, onCut = 0, belowIt = 0, offLevel = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (const auto sample = render::SolidAt(below, x, y)) {
                    ++pixels;
                    // V for the hexcone, L for the double hexcone; the cube's grey level from its channels.
                    const double level = solid == Solid::Hexcone         ? sample->third
                                         : solid == Solid::DoubleHexcone ? sample->second
                                                                         : (sample->first + sample->second + sample->third) / 3;
                    const bool cut = sample->part == render::SolidPart::LevelCut;
                    onCut += cut;
                    offLevel += cut && std::fabs(level - 0.4) > 1e-9;
                    belowIt += level < 0.4 - 1e-6;
                }
        EXPECT_GT(onCut, 1000) << static_cast<int>(solid) << ": the cut face is in view from below";
        EXPECT_EQ(offLevel, 0) << static_cast<int>(solid) << ": the cut face is all at 0.4";
        EXPECT_EQ(belowIt, 0) << static_cast<int>(solid) << ": nothing below 0.4 is left, of " << pixels << " pixels";
    }
    const SolidView side{Solid::Hexcone, 20, 0, 0.8, std::nullopt, 0.3};
    int top = kSize, bottom = -1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (const auto sample = render::SolidAt(side, x, y)) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                EXPECT_GE(sample->third, 0.3 - 1e-9) << x << ", " << y;
                EXPECT_LE(sample->third, 0.8 + 1e-9) << x << ", " << y;
            }
    EXPECT_NEAR(bottom - top + 1, 115, 1) << "rows " << top << " to " << bottom;
    // Black, below the slab, is cut away: not in view.
    const auto black = render::SolidPointOf(side, 0, 0, 0);
    EXPECT_TRUE(!black || !black->inView);
}
