// The picture's model: what a Draw leaves behind, and the words for it.
#include <gtest/gtest.h>

#include "picture/descriptions.h"
#include "picture/diagrams.h"
#include "picture/faces.h"
#include "picture/readout.h"
#include "render/pixel_buffer.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace {

TEST(Faces, AreFoundByCaptionInEitherCaseAndByHue) {
    struct Case {
        const char* caption;
        std::int32_t hue;  // 0: no such face
    };
    const Case cases[] = {{"MRYG", 30}, {"rygc", 90}, {"yGcB", 150}, {"BMRY", 330},
                          {"", 0},      {"MRY", 0},   {"MRYGX", 0},  {"MRYG ", 0}, {"XYZW", 0}};
    for (const Case& c : cases) {
        const picture::FaceChoice* face = picture::FaceByCaption(c.caption);
        EXPECT_EQ(face != nullptr ? face->hue : 0, c.hue) << '"' << c.caption << '"';
    }
    EXPECT_EQ(picture::FaceByHue(210), &picture::kFaceChoices[3]);
    EXPECT_EQ(picture::FaceByHue(0), nullptr);
}

TEST(Diagrams, DescribeTheLastDrawNotTheNextFace) {
    picture::Diagrams diagrams;
    render::PixelBuffer buffer(537, 300);
    EXPECT_EQ(diagrams.Readout(120, 152), "") << "nothing is drawn yet";
    EXPECT_EQ(diagrams.ProbeReadout(120, 152), "Nothing is drawn yet; press Draw.");
    EXPECT_STREQ(diagrams.DrawnFace().caption, "MRYG") << "before any Draw, the first face";

    std::int32_t face = 330;
    diagrams.Draw(buffer, face);
    face = 90;  // chosen after the Draw: the picture still shows 330
    EXPECT_EQ(diagrams.DrawnFaceHue(), 330);
    EXPECT_STREQ(diagrams.DrawnFace().caption, "BMRY");
    // Face 330's own hue at the front face's middle (level 58, offset 0): H 330,
    // L 58/115, S 100/115, so m2 = L + S - L S = 0.9354 and m1 = 0.0733;
    // red takes m2 (hue 90 after the turn), green m1 (330), blue the falling
    // ramp at 210, 0.5043: (238, 18, 128), not the next face's colours.
    EXPECT_EQ(diagrams.Readout(400, 152).rfind("Stranski ris: H 330.00\u00B0, L 0.5043, S 0.8696, lower cone, front face\n"
                                               "R 238, G 18, B 128 (#EE1280)\nTloris: H 330.00\u00B0", 0),
              0u)
        << diagrams.Readout(400, 152);
    EXPECT_EQ(diagrams.ProbeReadout(400, 152), diagrams.Readout(400, 152));
    EXPECT_EQ(diagrams.ProbeReadout(3, 7), "Background at x 3, y 7.");
}

// A pixel of one diagram points to where its colour lies in the other,
// for the face drawn.
TEST(Diagrams, LinkEachDiagramsPixelsToTheOther) {
    picture::Diagrams diagrams;
    render::PixelBuffer buffer(537, 300);
    EXPECT_FALSE(diagrams.LinkedAt(150, 100)) << "nothing is drawn yet";
    const std::int32_t face = 30;
    diagrams.Draw(buffer, face);
    const struct {
        int x, y;
        const char* starts;
        bool marked;
        const char* why;
    } cases[] = {
        {150, 100, "Stranski ris: ", true, "a pale yellow of the plan view: on the front faces of MRYG"},
        {120, 152, "Stranski ris: H 0.00\u00b0, L 1.0000, S 0.0000: at the top tip", false, "white: the unpainted tip"},
        {60, 200, "Stranski ris: ", false, "a blue: behind, on the far side"},
        {400, 152, "Tloris: ", true, "a side-view pixel: always a plan point"},
    };
    for (const auto& c : cases) {
        const auto linked = diagrams.LinkedAt(c.x, c.y);
        ASSERT_TRUE(linked) << c.why;
        EXPECT_EQ(linked->words.rfind(c.starts, 0), 0u) << c.why << ": " << linked->words;
        EXPECT_EQ(linked->mark.has_value(), c.marked) << c.why;
    }
    EXPECT_FALSE(diagrams.LinkedAt(5, 5)) << "the background has no colour to find";
    // The side view's own colour at the plan view's named pixel: the mark
    // lands where the plan view paints (or nearly paints) that colour.
    const auto linked = diagrams.LinkedAt(400, 152);
    ASSERT_TRUE(linked && linked->mark);
    EXPECT_NE(linked->words.find("at pixel (" + std::to_string((*linked->mark)[0]) + ", " +
                                 std::to_string((*linked->mark)[1]) + ")"),
              std::string::npos);
}

TEST(Diagrams, DrawPaintsBothDiagramsWithTheFaceReadAtEveryPoint) {
    picture::Diagrams diagrams;
    render::PixelBuffer drawn(537, 300), expected(537, 300);
    const std::int32_t face = 150;
    diagrams.Draw(drawn, face);
    render::DrawPlanView(expected, 305);
    render::DrawSideView(expected, face);
    EXPECT_EQ(drawn.Words(), expected.Words());
}

TEST(Words, SayTheFaceFirstAndInOneLine) {
    const picture::FaceChoice& gcbm = picture::kFaceChoices[3];
    EXPECT_EQ(picture::FaceChosenAnnouncement(gcbm, picture::Language::English).rfind("GCBM ", 0), 0u);
    EXPECT_NE(picture::DrawnAnnouncement(gcbm, picture::Language::English).find("GCBM"), std::string::npos);
    EXPECT_EQ(picture::OneLine("Tloris: H 0.00\u00B0\nR 255, G 2, B 2", picture::Language::English), "Tloris: H 0.00\u00B0, R 255, G 2, B 2");
    EXPECT_EQ(picture::OneLine("no break", picture::Language::English), "no break");
}

}  // namespace
