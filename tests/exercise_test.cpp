// Exercises: the answers at the tolerances' edges, the links and their
// mistakes, and the sets a seed gives, checked against the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "colour/colour.h"
#include "picture/exercises.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "render/solid.h"

namespace {

using picture::Exercise;
using picture::ExerciseKind;
using picture::Language;

// A value with its %XX escapes decoded, as URLSearchParams gives it.
std::string Decoded(const std::string& text) {
    std::string decoded;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%' && k + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[k + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[k + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(k + 1, 2), nullptr, 16));
            k += 2;
        } else {
            decoded += text[k];
        }
    }
    return decoded;
}

// The link's query ("a=1&b=2") as the page and the command line hand it over.
picture::Pairs PairsOf(std::string query) {
    picture::Pairs pairs;
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (!pair.empty())
            pairs.emplace_back(Decoded(pair.substr(0, equals)), equals == std::string::npos ? "" : Decoded(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

Exercise Only(const std::string& query) {
    const auto asked = picture::ExercisesAsked(PairsOf(query), 7, Language::English);
    const auto* set = std::get_if<picture::ExerciseSet>(&asked);
    if (!set) {
        ADD_FAILURE() << query << ": " << std::get<std::string>(asked);
        return {};
    }
    EXPECT_EQ(set->exercises.size(), 1u) << query;
    return set->exercises.front();
}

// The colour of the picture's pixel, in the diagram it lies in.
picture::Rgb PixelAt(int x, int y, std::int32_t face) {
    colour::TColor c;
    if (const auto plan = render::PlanViewAt(x, y, 305))
        c = plan->colour;
    else
        c = render::SideViewAt(x, y, face).value().colour;
    return {static_cast<std::uint8_t>(colour::RedOf(c)), static_cast<std::uint8_t>(colour::GreenOf(c)),
            static_cast<std::uint8_t>(colour::BlueOf(c))};
}

TEST(Exercises, APlaceCountsWithinThreePixels) {
    // #FF8080: H 0, S 127/255, so 115 S = 57.27 and the place is 57 to the
    // right of the plan view's centre (120, 152).
    const Exercise exercise = Only("exercise=locate&colour=%23FF8080&in=plan");
    ASSERT_EQ(exercise.x, 177);
    ASSERT_EQ(exercise.y, 152);
    const struct {
        int x, y;
        bool right;
    } answers[] = {
        {177, 152, true}, {180, 152, true},   // 3 to the right: the edge
        {174, 152, true}, {177, 149, true},   // 3 left, 3 up
        {179, 154, true},                     // 2.83 away
        {181, 152, false}, {177, 156, false}, // 4
        {180, 154, false},                    // 3.61
        {300, 152, false},                    // in the other diagram
    };
    for (const auto& a : answers) {
        const picture::Feedback feedback = picture::CheckPlace(exercise, a.x, a.y, Language::English);
        EXPECT_EQ(feedback.right, a.right) << a.x << ", " << a.y << ": " << feedback.words;
        EXPECT_EQ(feedback.words.rfind(a.right ? "Right." : "Not quite: ", 0), 0u) << feedback.words;
        ASSERT_TRUE(feedback.mark);
        EXPECT_EQ((*feedback.mark)[0], 177);
    }
    EXPECT_NE(picture::CheckPlace(exercise, 180, 154, Language::English).words.find("3.6 px from your answer at (180, 154)"),
              std::string::npos);
}

// On a solid: the place is the colour's point in the view, which the
// solid's pixel there shows; a colour out of sight there, or a view the
// address rules refuse, is said.
TEST(Exercises, APlaceOnASolidIsItsPointInTheView) {
    const Exercise orange = Only("exercise=locate&colour=orange&in=solid&solid=hsv&azimuth=20&elevation=30");
    EXPECT_EQ(orange.diagram, picture::ExerciseDiagram::Solid);
    const auto sample = render::SolidAt(orange.view, orange.x, orange.y);
    ASSERT_TRUE(sample) << orange.x << ", " << orange.y;
    // Orange, (255, 165, 0), lies on the top face's edge; the pixel there shows it within a step.
    EXPECT_LE(std::abs(colour::RedOf(sample->colour) - 255), 8);
    EXPECT_LE(std::abs(colour::GreenOf(sample->colour) - 165), 8);
    EXPECT_LE(std::abs(colour::BlueOf(sample->colour) - 0), 8);
    EXPECT_TRUE(picture::CheckPlace(orange, orange.x + 2, orange.y + 2, Language::English).right);
    EXPECT_FALSE(picture::CheckPlace(orange, orange.x + 3, orange.y + 1, Language::English).right);
    EXPECT_EQ(picture::LinkOf(orange), "exercise=locate&colour=orange&in=solid&solid=hsv&azimuth=20&elevation=30");
    EXPECT_EQ(picture::LinkOf(Only(picture::LinkOf(orange))), picture::LinkOf(orange));
    EXPECT_NE(picture::TaskWords(orange, Language::English).find("The HSV hexcone seen from hue 20"), std::string::npos);
    const struct {
        const char* query;
        const char* says;
    } mistakes[] = {
        {"exercise=locate&colour=%23808080&in=solid&solid=hsv", "#808080 cannot be located in this view"},  // inside
        // On the top face, which a view from straight below does not show.
        {"exercise=locate&colour=%23FFC0C0&in=solid&solid=hsv&elevation=-90", "#FFC0C0 cannot be located in this view"},
        {"exercise=locate&colour=orange&in=solid&elevation=100", "elevation=\u201C100\u201D is not a number of degrees from"},
        {"exercise=locate&colour=orange&in=solid&solid=cone", "solid=\u201Ccone\u201D is not one of hsv, hls and rgb"},
    };
    for (const auto& m : mistakes) {
        const auto asked = picture::ExercisesAsked(PairsOf(m.query), 7, Language::English);
        ASSERT_TRUE(std::holds_alternative<std::string>(asked)) << m.query;
        EXPECT_NE(std::get<std::string>(asked).find(m.says), std::string::npos) << std::get<std::string>(asked);
    }
}

TEST(Exercises, APixelsColourCountsWithinTwelveInEachChannel) {
    // The plan view's centre is white; (400, 141) with MRYG in front is
    // (223, 152, 82), where double precision would give green 153.
    const Exercise white = Only("exercise=identify&at=120,152");
    const Exercise side = Only("exercise=identify&at=400,141&face=MRYG");
    const struct {
        const Exercise* exercise;
        const char* answer;
        bool right;
    } answers[] = {
        {&white, "white", true},           {&white, "#F3F3F3", true},  {&white, "#F2FFFF", false},
        {&white, "rgb(255 255 243)", true}, {&side, "223 152 82", true}, {&side, "235 140 94", true},
        {&side, "223 139 82", false},       {&side, "#DF9852", true},    {&side, "hsl(30 70% 40%)", false},
    };
    for (const auto& a : answers) {
        const auto checked = picture::CheckColour(*a.exercise, a.answer, Language::English);
        ASSERT_TRUE(std::holds_alternative<picture::Feedback>(checked)) << a.answer;
        const auto& feedback = std::get<picture::Feedback>(checked);
        EXPECT_EQ(feedback.right, a.right) << a.answer << ": " << feedback.words;
        EXPECT_FALSE(feedback.steps.empty());
    }
    EXPECT_EQ(side.diagram, picture::ExerciseDiagram::Side);
    const auto wrong = std::get<picture::Feedback>(picture::CheckColour(side, "223 139 82", Language::English));
    EXPECT_NE(wrong.words.find("the marked pixel is R 223, G 152, B 82 (#DF9852)"), std::string::npos) << wrong.words;
    EXPECT_NE(wrong.words.find("13 off in G"), std::string::npos) << wrong.words;
    // Not a colour: said, and no answer taken.
    EXPECT_TRUE(std::holds_alternative<std::string>(picture::CheckColour(side, "bluish", Language::English)));
}

TEST(Exercises, ConvertedNumbersCountWithinTwoDegreesAndAHundredth) {
    // #FF8000: V 1, S 1, H 60 * 128 / 255 = 30.1176...; in HLS L 0.5, S 1.
    const Exercise hsv = Only("exercise=convert&colour=%23FF8000&to=hsv");
    const Exercise hls = Only("exercise=convert&colour=%23FF8000&to=hls");
    const Exercise grey = Only("exercise=convert&colour=gray&to=hsv");  // 128 each: V 0.50196
    const struct {
        const Exercise* exercise;
        std::array<std::string_view, 3> answer;
        bool right;
    } answers[] = {
        {&hsv, {"30", "1", "1"}, true},       {&hsv, {"32.11", "1", "1"}, true},  {&hsv, {"32.13", "1", "1"}, false},
        {&hsv, {"28.12", "0.99", "1"}, true}, {&hsv, {"30", "0.989", "1"}, false}, {&hsv, {"30\u00B0", "1", "0,99"}, true},
        {&hls, {"30", "0.5", "1"}, true},     {&hls, {"30", "0.51", "1"}, true},  {&hls, {"30", "0.511", "1"}, false},
        {&hls, {"30", "1", "0.5"}, false},    {&grey, {"0", "0", "0.5"}, true},   {&grey, {"217", "0", "0.51"}, true},
        {&grey, {"217", "0.02", "0.5"}, false},
    };
    for (const auto& a : answers) {
        const auto checked = picture::CheckNumbers(*a.exercise, a.answer, Language::English);
        ASSERT_TRUE(std::holds_alternative<picture::Feedback>(checked)) << a.answer[0];
        const auto& feedback = std::get<picture::Feedback>(checked);
        EXPECT_EQ(feedback.right, a.right) << a.answer[0] << " " << a.answer[1] << " " << a.answer[2] << ": " << feedback.words;
    }
    // A hue across 0: 359 is 1.88 from 0.8.
    const Exercise reddish = Only("exercise=convert&colour=255 0 3&to=hsv");  // H 360 - 60 * 3 / 255 = 359.29
    EXPECT_TRUE(std::get<picture::Feedback>(picture::CheckNumbers(reddish, {"1.2", "1", "1"}, Language::English)).right);
    for (const std::array<std::string_view, 3> bad : {std::array<std::string_view, 3>{"", "1", "1"}, {"361", "1", "1"},
                                                      {"30", "1.5", "1"}, {"30", "1", "-0.1"}, {"thirty", "1", "1"}})
        EXPECT_TRUE(std::holds_alternative<std::string>(picture::CheckNumbers(hsv, bad, Language::English))) << bad[0];
}

TEST(Exercises, LinksSayWhatIsWrongWithThem) {
    const struct {
        const char* query;
        const char* says;
    } cases[] = {
        {"exercise=guess", "exercise=\u201Cguess\u201D is not one of"},
        {"exercise=locate", "colour=\u201C\u201D is no colour"},
        {"exercise=locate&colour=bluish", "colour=\u201Cbluish\u201D is no colour"},
        {"exercise=locate&colour=red&in=cube", "in=\u201Ccube\u201D is not plan or side"},
        {"exercise=locate&colour=red&in=plan", "beyond its hexagon"},  // the corner, which the plan view leaves unpainted
        {"exercise=locate&colour=black&in=side", "at a tip"},
        {"exercise=identify&at=5,5", "at=\u201C5,5\u201D is not a painted pixel"},
        {"exercise=identify&at=537,10", "is not a painted pixel"},
        {"exercise=identify&at=400,141&face=XYZW", "face=\u201CXYZW\u201D"},
        {"exercise=convert&colour=red&to=rgb", "to=\u201Crgb\u201D is not hsv or hls"},
        {"exercises=0&seed=1", "exercises=\u201C0\u201D is not a whole number from 1 to 40"},
        {"exercises=41&seed=1", "from 1 to 40"},
        {"exercises=5&seed=-1", "seed=\u201C-1\u201D is not a whole number"},
        {"exercises=5&seed=4294967296", "seed=\u201C4294967296\u201D"},
        {"exercises=5&seed=1.5", "seed=\u201C1.5\u201D"},
        {"exercises=5&seed=1&kinds=locate,guess", "kinds=\u201Clocate,guess\u201D"},
        {"exercises=5&seed=1&in=plan,cube", "in=\u201Cplan,cube\u201D"},
    };
    for (const auto& c : cases) {
        const auto asked = picture::ExercisesAsked(PairsOf(c.query), 7, Language::English);
        ASSERT_TRUE(std::holds_alternative<std::string>(asked)) << c.query;
        EXPECT_NE(std::get<std::string>(asked).find(c.says), std::string::npos) << c.query << ": " << std::get<std::string>(asked);
    }
    // A value said back safely, in Slovene as well.
    const auto asked = picture::ExercisesAsked(PairsOf("exercise=locate&colour=\u202Ered"), 7, Language::Slovene);
    EXPECT_NE(std::get<std::string>(asked).find("colour=\u201E\\u{202E}red\u201C ni barva"), std::string::npos)
        << std::get<std::string>(asked);
}

// A seed's set: the asked count, only the kinds and diagrams asked for,
// each exercise its own link's, each answer true to the picture.
TEST(Exercises, ASeedsSetIsTrueToThePictures) {
    const auto asked = picture::ExercisesAsked(PairsOf("exercises=40&seed=12345"), 7, Language::English);
    const auto& set = std::get<picture::ExerciseSet>(asked);
    ASSERT_EQ(set.exercises.size(), 40u);
    ASSERT_TRUE(set.drawn);
    EXPECT_EQ(picture::LinkOf(*set.drawn), "exercises=40&seed=12345");
    std::set<ExerciseKind> kinds;
    for (const Exercise& exercise : set.exercises) {
        kinds.insert(exercise.kind);
        const std::string link = picture::LinkOf(exercise);
        const Exercise again = Only(link);
        EXPECT_EQ(picture::LinkOf(again), link);
        EXPECT_EQ(again.x, exercise.x) << link;
        EXPECT_EQ(again.y, exercise.y) << link;
        EXPECT_EQ(again.colour, exercise.colour) << link;
        switch (exercise.kind) {
        case ExerciseKind::Locate: {
            // The pixel at the place has nearly the colour: its channels within 8.
            const picture::Rgb there = PixelAt(exercise.x, exercise.y, exercise.faceHue);
            EXPECT_LE(std::abs(there.r - exercise.colour.r), 8) << link;
            EXPECT_LE(std::abs(there.g - exercise.colour.g), 8) << link;
            EXPECT_LE(std::abs(there.b - exercise.colour.b), 8) << link;
            EXPECT_TRUE(picture::CheckPlace(exercise, exercise.x + 2, exercise.y - 2, Language::English).right);
            break;
        }
        case ExerciseKind::Identify:
            EXPECT_EQ(PixelAt(exercise.x, exercise.y, exercise.faceHue), exercise.colour) << link;
            break;
        case ExerciseKind::Convert:
            EXPECT_EQ(exercise.typed.size(), 7u) << link;  // #RRGGBB
            break;
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    // The same seed, the same set; another seed, another.
    const auto same = std::get<picture::ExerciseSet>(picture::ExercisesAsked(PairsOf("exercises=40&seed=12345"), 1, Language::English));
    const auto other = std::get<picture::ExerciseSet>(picture::ExercisesAsked(PairsOf("exercises=40&seed=12346"), 1, Language::English));
    int differ = 0;
    for (std::size_t k = 0; k < 40; ++k) {
        EXPECT_EQ(picture::LinkOf(same.exercises[k]), picture::LinkOf(set.exercises[k]));
        differ += picture::LinkOf(other.exercises[k]) != picture::LinkOf(set.exercises[k]);
    }
    EXPECT_GT(differ, 30);
    // Only what was asked for; the seed the caller gives where the link has none.
    const auto only = std::get<picture::ExerciseSet>(
        picture::ExercisesAsked(PairsOf("exercises=12&kinds=identify&in=side"), 99, Language::English));
    EXPECT_EQ(only.drawn->seed, 99u);
    EXPECT_EQ(picture::LinkOf(*only.drawn), "exercises=12&seed=99&kinds=identify&in=side");
    for (const Exercise& exercise : only.exercises) {
        EXPECT_EQ(exercise.kind, ExerciseKind::Identify);
        EXPECT_EQ(exercise.diagram, picture::ExerciseDiagram::Side);
    }
}

TEST(Exercises, TheWordsOfASet) {
    EXPECT_EQ(picture::ProgressWords(2, 5, Language::English), "Exercise 2 of 5");
    EXPECT_EQ(picture::SummaryWords(4, 5, Language::English), "4 of 5 right.");
    EXPECT_EQ(picture::SummaryWords(1, 1, Language::Slovene), "Pravilno re\u0161enih: 1 od 1.");
    const Exercise locate = Only("exercise=locate&colour=orange&in=side");
    EXPECT_EQ(picture::TaskWords(locate, Language::English),
              "Where does orange lie in the side view (Stranski ris), drawn with MRYG in front? Answer with a click or a tap "
              "on it, or with the probe and Enter.");
    EXPECT_EQ(picture::LinkOf(locate), "exercise=locate&colour=orange&in=side");
    const Exercise typed = Only("exercise=convert&colour=rgb(255%200%200)&to=hls");
    EXPECT_EQ(picture::LinkOf(typed), "exercise=convert&colour=rgb(255%200%200)&to=hls");
}

}  // namespace
