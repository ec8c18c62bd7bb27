// The labels over a solid's picture: its edges where the pixels change face,
// as many as the faces turned towards the viewer have (counted by hand), the
// hexagon's corners and the cube's where their geometry puts them, and the
// words in both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "picture/solid_labels.h"
#include "picture/solid_words.h"
#include "render/solid.h"

namespace {

using render::Solid;
using render::SolidView;
constexpr double kPi = 3.14159265358979323846;

SolidView View(Solid solid, double azimuth, double elevation, std::optional<double> cut = std::nullopt,
               std::optional<double> section = std::nullopt, std::optional<double> below = std::nullopt) {
    return {solid, azimuth, elevation, cut, section, below};
}

// Which face a pixel shows, told from its coordinates: a side face of a
// hexcone by its sixth of the hues, a face of the cube by the channel at 0
// or 1, a cut face by itself; -1 over the background.
int FaceOf(const SolidView& view, double x, double y) {
    const auto sample = render::SolidAt(view, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    if (!sample) return -1;
    const int part = static_cast<int>(sample->part) * 100;
    switch (sample->part) {
    case render::SolidPart::SideFace:
    case render::SolidPart::LowerCone:
    case render::SolidPart::UpperCone: return part + static_cast<int>(sample->first / 60);
    case render::SolidPart::CubeFace:
        for (int channel = 0; channel < 3; ++channel) {
            const double c = channel == 0 ? sample->first : channel == 1 ? sample->second : sample->third;
            if (c == 0 || c == 1) return part + channel * 2 + static_cast<int>(c);
        }
        return part;
    default: return part;
    }
}

struct EdgeCase {
    SolidView view;
    std::size_t edges;  // counted by hand from the faces turned towards the viewer
};

TEST(SolidLabels, EachEdgeSeparatesTwoFacesAndTheCountIsTheVisibleFacesEdges) {
    const std::vector<EdgeCase> cases = {
        // Three side faces (normals within 81 degrees of the viewer) and the top: its 6 edges and 4 spokes.
        {View(Solid::Hexcone, 30, 20), 10},
        // Three faces of the cube, 12 edges less the 3 they share.
        {View(Solid::Cube, 20, 30), 9},
        // Four upper faces, two lower: 5 upper spokes, 4 edges of the waist, 3 lower spokes.
        {View(Solid::DoubleHexcone, 0, 10), 12},
        // From above: the top face's hexagon alone.
        {View(Solid::Hexcone, 270, 90), 6},
        // Cut and sectioned, from below: counted by the pixels only.
        {View(Solid::Hexcone, 40, -35, 0.7, 100), 0},
        {View(Solid::Cube, 200, 25, 0.6, std::nullopt, 0.2), 0},
    };
    for (const EdgeCase& c : cases) {
        const render::SolidOutline outline = render::OutlineOf(c.view);
        if (c.edges) {
            EXPECT_EQ(outline.edges.size(), c.edges) << c.view.azimuth;
        }
        EXPECT_FALSE(outline.edges.empty());
        for (const render::PictureSegment& edge : outline.edges) {
            const double dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y, length = std::hypot(dx, dy);
            if (length < 8) continue;  // too short to step off
            // A few pixels either side of its middle, at right angles to it.
            const double mx = (edge.from.x + edge.to.x) / 2, my = (edge.from.y + edge.to.y) / 2;
            const double nx = -dy / length * 3, ny = dx / length * 3;
            const int one = FaceOf(c.view, mx + nx, my + ny), other = FaceOf(c.view, mx - nx, my - ny);
            EXPECT_NE(one, other) << "edge from (" << edge.from.x << ", " << edge.from.y << ") to (" << edge.to.x << ", "
                                  << edge.to.y << ") in the view from " << c.view.azimuth << ", " << c.view.elevation;
            EXPECT_TRUE(one >= 0 || other >= 0);
        }
    }
}

TEST(SolidLabels, FromAboveTheHexconesCornersAreOnTheHexagonAndTheWhiteTipInTheMiddle) {
    const SolidView above = View(Solid::Hexcone, 270, 90);
    const picture::SolidLabels labels = picture::LabelsOf(above, picture::Language::English);
    // Red's corner 115 pixels right of the centre (170, 170), the others every 60 degrees anticlockwise.
    std::vector<std::string> seen;
    for (const picture::SolidLabel& label : labels.words) {
        seen.push_back(label.text);
        if (label.text.back() != '\xB0') continue;
        const double hue = std::stod(label.text) * kPi / 180;
        EXPECT_NEAR(label.at.x, 170 + 115 * std::cos(hue), 1e-9) << label.text;
        EXPECT_NEAR(label.at.y, 170 - 115 * std::sin(hue), 1e-9) << label.text;
        EXPECT_NEAR(label.outwards.x, std::cos(hue), 1e-9);
        EXPECT_NEAR(label.outwards.y, -std::sin(hue), 1e-9);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"white, V 1", "0\u00B0", "60\u00B0", "120\u00B0", "180\u00B0", "240\u00B0",
                                              "300\u00B0"}));
    EXPECT_NEAR(labels.words[0].at.x, 170, 1e-9);
    EXPECT_NEAR(labels.words[0].at.y, 170, 1e-9);
}

TEST(SolidLabels, FromTheSideTheAxisIsUprightWithItsLevelsAndOnlyTheNearCornersAreNamed) {
    // Seen level from hue 0: the axis from (170, 285) up to (170, 55), L 0.5 in the middle.
    const SolidView side = View(Solid::DoubleHexcone, 0, 0);
    const picture::SolidLabels labels = picture::LabelsOf(side, picture::Language::Slovene);
    ASSERT_EQ(labels.axis.size(), 1u);
    EXPECT_NEAR(labels.axis[0].from.x, 170, 1e-9);
    EXPECT_NEAR(labels.axis[0].from.y, 285, 1e-9);
    EXPECT_NEAR(labels.axis[0].to.y, 55, 1e-9);
    std::vector<std::string> seen;
    for (const picture::SolidLabel& label : labels.words) seen.push_back(label.text);
    // The corners at 120, 180 and 240 degrees are on the far side.
    EXPECT_EQ(seen, (std::vector<std::string>{"\u010Drna, L 0", "L 0,5", "bela, L 1", "0\u00B0", "60\u00B0", "300\u00B0"}));
}

TEST(SolidLabels, TheCubesCornersAreNamedInTheLanguageAndTheHiddenOneIsNot) {
    // Along the grey diagonal from white: black is behind white, the six hues round it.
    const SolidView diagonal = View(Solid::Cube, 270, 90);
    for (const auto& [language, names] :
         {std::pair{picture::Language::English, std::vector<std::string>{"R", "G", "Y", "B", "M", "C", "W"}},
          std::pair{picture::Language::Slovene, std::vector<std::string>{"R", "Z", "Ru", "M", "Mg", "C", "B"}}}) {
        const picture::SolidLabels labels = picture::LabelsOf(diagonal, language);
        std::vector<std::string> seen;
        for (const picture::SolidLabel& label : labels.words)
            if (label.text.find(' ') == std::string::npos) seen.push_back(label.text);
        EXPECT_EQ(seen, names);
        // Green's corner at 120 degrees: (170 - 57.5, 170 - 115 sin 60).
        EXPECT_NEAR(labels.words[1].at.x, 112.5, 1e-9);
        EXPECT_NEAR(labels.words[1].at.y, 170 - 115 * std::sqrt(3.0) / 2, 1e-9);
    }
}

TEST(SolidLabels, ACutsLevelIsLabelledWithTheDigitsThatMakeItTrue) {
    const SolidView cut = View(Solid::Hexcone, 20, 30, 0.35, std::nullopt, 0.0039);
    std::vector<std::string> seen;
    for (const picture::SolidLabel& label : picture::LabelsOf(cut, picture::Language::English).words) seen.push_back(label.text);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 2), (std::vector<std::string>{"V 0.0039", "V 0.35"}));
}

TEST(SolidLabels, AWordStandsOffItsPointAndWithinThePicture) {
    const picture::SolidLabel right{{285, 170}, {1, 0}, "0\u00B0"};
    EXPECT_EQ(picture::LabelCentre(right, 20, 13, 340).x, 285 + 4 + 10);
    EXPECT_EQ(picture::LabelCentre(right, 20, 13, 340).y, 170);
    const picture::SolidLabel edge{{335, 2}, {0.6, -0.8}, "W"};
    const render::PicturePoint kept = picture::LabelCentre(edge, 20, 13, 340);
    EXPECT_EQ(kept.x, 330);
    EXPECT_EQ(kept.y, 6.5);
}

TEST(SolidLabels, TheSolidBesideIsNamedWithinTheSentence) {
    EXPECT_EQ(picture::SolidBesideWords(Solid::DoubleHexcone, picture::Language::English),
              "Beside it: the HLS double hexcone, in the same view.");
    EXPECT_EQ(picture::SolidBesideWords(Solid::Hexcone, picture::Language::Slovene),
              "Poleg: \u0161eststrana piramida HSV, v istem pogledu.");
}

}  // namespace
