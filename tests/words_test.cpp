// The words in both languages: the reader's language chosen from the way
// each platform lists it, and Slovene written as Slovene writes numbers.
#include <gtest/gtest.h>

#include "picture/colour_place.h"
#include "picture/descriptions.h"
#include "picture/diagrams.h"
#include "picture/readout.h"
#include "picture/words.h"
#include "render/pixel_buffer.h"

namespace {

using picture::Language;

TEST(Language, IsTheFirstOfTheReadersThatTheProgramSpeaks) {
    const struct {
        const char* tags;
        Language language;
    } cases[] = {
        {"sl", Language::Slovene},          {"sl-SI,en;q=0.8", Language::Slovene}, {"en-GB,sl", Language::English},
        {"de-DE, sl-SI", Language::Slovene}, {"sl_SI.UTF-8", Language::Slovene},   {"de:sl:en", Language::Slovene},
        {"fr_FR.UTF-8", Language::English},  {"", Language::English},              {"SL-si", Language::Slovene},
        {"slk,sk", Language::English},       {"C", Language::English},             {"en_US.UTF-8:sl", Language::English},
    };
    for (const auto& c : cases) EXPECT_EQ(picture::LanguageFromTags(c.tags), c.language) << '"' << c.tags << '"';
    EXPECT_STREQ(picture::LanguageTag(Language::Slovene), "sl");
    EXPECT_STREQ(picture::LanguageTag(Language::English), "en");
}

TEST(Words, FillTheirPatternsAndWriteNumbersAsTheLanguageDoes) {
    EXPECT_EQ(picture::Say(picture::Word::Background, Language::Slovene, {"3", "7"}), "Ozadje v to\u010Dki x 3, y 7.");
    EXPECT_EQ(picture::Say(picture::Word::Background, Language::English, {"3"}), "Background at x 3, y .");
    EXPECT_EQ(picture::Decimals(0.31345, 4, Language::Slovene), "0,3135");
    EXPECT_EQ(picture::Decimals(0.31345, 4, Language::English), "0.3135");
    EXPECT_EQ(picture::Decimals(2.675, 2, Language::Slovene), "2,67") << "correctly rounded: the double 2.675 is below";
    EXPECT_EQ(picture::Decimals(30, 2, Language::Slovene), "30,00");
}

// The English readouts of the readout test, rewritten by hand for Slovene:
// decimal commas, semicolons between the numbers, the cone and face named.
TEST(Words, TheReadoutInSlovene) {
    const struct {
        int x, y;
        const char* text;
    } cases[] = {
        {234, 152, "Tloris: H 0,00\u00B0; S 0,9913; V 1\nR 255, G 2, B 2 (#FF0202)"},
        {400, 153,
         "Stranski ris: H 30,00\u00B0; L 0,4957; S 0,8696; zgornja piramida, sprednja ploskev\nR 236, G 126, B 16 (#EC7E10)"},
        {343, 152,
         "Stranski ris: H 358,37\u00B0; L 0,5043; S 0,9882; spodnja piramida, leva ploskev\nR 253, G 3, B 10 (#FD030A)"},
        {0, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(picture::ReadoutAt(c.x, c.y, 305, 30, Language::Slovene), c.text);
}

// Counts take the form their language gives each number.
TEST(Words, DegreesInTheFormTheirNumberTakes) {
    const struct {
        long degrees;
        const char* english;
        const char* slovene;
    } cases[] = {
        {1, "1 degree", "1 stopinja"},     {2, "2 degrees", "2 stopinji"},     {3, "3 degrees", "3 stopinje"},
        {4, "4 degrees", "4 stopinje"},    {5, "5 degrees", "5 stopinj"},      {30, "30 degrees", "30 stopinj"},
        {101, "101 degrees", "101 stopinja"}, {102, "102 degrees", "102 stopinji"}, {111, "111 degrees", "111 stopinj"},
        {-90, "-90 degrees", "-90 stopinj"}, {-1, "-1 degree", "-1 stopinja"},  {0, "0 degrees", "0 stopinj"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture::DegreesWords(c.degrees, Language::English), c.english);
        EXPECT_EQ(picture::DegreesWords(c.degrees, Language::Slovene), c.slovene);
    }
}

TEST(Words, EverythingTheDiagramsSayFollowsTheirLanguage) {
    picture::Diagrams diagrams;
    diagrams.SetLanguage(Language::Slovene);
    EXPECT_EQ(diagrams.ProbeReadout(120, 152), "Ni\u010D \u0161e ni narisano; pritisnite Draw.");
    render::PixelBuffer surface(picture::kWidth, picture::kHeight);
    diagrams.Draw(surface, 30);
    EXPECT_EQ(diagrams.ProbeReadout(3, 7), "Ozadje v to\u010Dki x 3, y 7.");
    // (255, 2, 2) in the double hexcone: L 257/510, S 253/253 = 1, on its surface.
    EXPECT_EQ(picture::OneLine(diagrams.Readout(234, 152), Language::Slovene)
                  .rfind("Tloris: H 0,00\u00B0; S 0,9913; V 1; R 255, G 2, B 2 (#FF0202); Stranski ris: H 0,00\u00B0; L 0,5039; "
                         "S 1,0000: na povr\u0161ju same dvojne \u0161eststrane piramide, pri S 1.",
                         0),
              0u)
        << picture::OneLine(diagrams.Readout(234, 152), Language::Slovene);
    // Orange: the words of the colour-place test, in Slovene.
    const std::string found = diagrams.Find({255, 165, 0}).words;
    EXPECT_EQ(found.substr(0, found.find('\n')),
              "Tloris: H 38,82\u00B0; S 1,0000; V 1; v pikslu (210, 80): na robu zgornje ploskve \u0161eststrane piramide, "
              "pri V 1 in S 1. Tloris ri\u0161e nasi\u010Denost kot razdaljo od sredi\u0161\u010Da, deljeno s 115, zato to "
              "to\u010Dko med ogli\u0161\u010Di postavi zunaj narisanega \u0161estkotnika.");
    // The cone and the face in their cases inside the sentence.
    EXPECT_NE(found.find("\nStranski ris: H 38,82\u00B0; L 0,5000; S 1,0000: na povr\u0161ju same dvojne \u0161eststrane "
                         "piramide, pri S 1. Stranski ris jo prika\u017Ee v pikslu (416, 152) na sprednji ploskvi spodnje "
                         "piramide, kjer ri\u0161e S kot razdaljo od osi, deljeno s 115: S 0,"),
              std::string::npos)
        << found;
    const picture::FaceChoice& bmry = picture::kFaceChoices[5];
    EXPECT_EQ(picture::PrintedFaceLine(bmry, Language::Slovene),
              "Sprednja ploskev BMRY: od modre do magente, od magente do rde\u010De, od rde\u010De do rumene (od leve proti "
              "desni).");
    EXPECT_EQ(picture::FaceChosenAnnouncement(bmry, Language::Slovene).rfind("BMRY je zdaj sprednja ploskev", 0), 0u);
    EXPECT_EQ(picture::NoColourWords(Language::Slovene).rfind("Barvo vnesite kot #RRGGBB", 0), 0u);
}

}  // namespace
