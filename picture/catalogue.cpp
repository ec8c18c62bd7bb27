// Every word of the core in every language, side by side. A new language is
// a new column: a Language, a field here and its text in every row (the
// compiler counts the missing ones), and its tag in language.cpp. The
// system's own names (Tloris, Stranski ris, HSV, Draw, the faces' four
// letters) stand as they are in every language.
#include <array>

#include "picture/words.h"

namespace picture {

namespace {

struct Row {
    Word word;
    const char* english;
    const char* slovene;
};

// In Slovene a decimal comma: numbers with decimals are listed with semicolons.
constexpr std::array<Row, static_cast<std::size_t>(Word::Count)> kCatalogue{{
    {Word::PlanReadout, "Tloris: H %1\u00B0, S %2, V %3", "Tloris: H %1\u00B0; S %2; V %3"},
    {Word::ColourReadout, "R %1, G %2, B %3 (#%4)", "R %1, G %2, B %3 (#%4)"},
    {Word::SideReadout, "Stranski ris: H %1\u00B0, L %2, S %3, %4, %5", "Stranski ris: H %1\u00B0; L %2; S %3; %4, %5"},
    {Word::LowerCone, "lower cone", "spodnji sto\u017Eec"},
    {Word::UpperCone, "upper cone", "zgornji sto\u017Eec"},
    {Word::LeftFace, "left face", "leva ploskev"},
    {Word::FrontFace, "front face", "sprednja ploskev"},
    {Word::RightFace, "right face", "desna ploskev"},
    {Word::NothingDrawn, "Nothing is drawn yet; press Draw.", "Ni\u010D \u0161e ni narisano; pritisnite Draw."},
    {Word::Background, "Background at x %1, y %2.", "Ozadje pri x %1, y %2."},
    {Word::LineSeparator, ", ", "; "},
    {Word::DiagramsDescription,
     "Left, captioned Tloris: the HSV hexcone seen from above at full value, hue around the centre, "
     "saturation outwards, white in the middle. Right, captioned Stranski ris: the HLS double hexcone "
     "seen from beside it, black at the bottom tip, white at the top, the chosen face in front and its "
     "two neighbours to the left and right. Empty until Draw is pressed. Home puts a probe on the "
     "centre of the plan view and the arrow keys move it, by ten pixels with Shift; the probe says "
     "what made the pixel under it.",
     "Levo, z napisom Tloris: \u0161eststrani sto\u017Eec HSV od zgoraj pri polni vrednosti, odtenek okoli "
     "sredi\u0161\u010Da, nasi\u010Denost navzven, belo v sredini. Desno, z napisom Stranski ris: dvojni "
     "\u0161eststrani sto\u017Eec HLS od strani, \u010Drno na spodnji konici, belo na zgornji, izbrana ploskev "
     "spredaj in sosednji ploskvi levo in desno. Prazno, dokler ne pritisnete Draw. Home postavi sondo v "
     "sredi\u0161\u010De tlorisa, pu\u0161\u010Dice jo premikajo, s Shift za deset pikslov; sonda pove, kaj je "
     "dalo piksel pod njo."},
    {Word::FacesMRYG, "magenta to red, red to yellow, yellow to green",
     "od magente do rde\u010De, od rde\u010De do rumene, od rumene do zelene"},
    {Word::FacesRYGC, "red to yellow, yellow to green, green to cyan",
     "od rde\u010De do rumene, od rumene do zelene, od zelene do cijana"},
    {Word::FacesYGCB, "yellow to green, green to cyan, cyan to blue",
     "od rumene do zelene, od zelene do cijana, od cijana do modre"},
    {Word::FacesGCBM, "green to cyan, cyan to blue, blue to magenta",
     "od zelene do cijana, od cijana do modre, od modre do magente"},
    {Word::FacesCBMR, "cyan to blue, blue to magenta, magenta to red",
     "od cijana do modre, od modre do magente, od magente do rde\u010De"},
    {Word::FacesBMRY, "blue to magenta, magenta to red, red to yellow",
     "od modre do magente, od magente do rde\u010De, od rde\u010De do rumene"},
    {Word::FaceButtonDescription, "Puts %1 in view at the next Draw. %2",
     "Ob naslednjem pritisku na Draw poka\u017Ee ploskve %1. %2"},
    {Word::CurrentChoice, "This is the current choice.", "To je trenutna izbira."},
    {Word::NotChosen, "Not chosen.", "Ni izbrano."},
    {Word::IndicatorName, "Front face %1", "Sprednja ploskev %1"},
    {Word::IndicatorDescription, "Faces from left to right: %1. %2", "Ploskve od leve proti desni: %1. %2"},
    {Word::Chosen, "Chosen.", "Izbrano."},
    {Word::FaceChosen, "%1 is now the front face; the next Draw shows it.",
     "%1 je zdaj sprednja ploskev; naslednji Draw jo poka\u017Ee."},
    {Word::Drawn, "Both diagrams drawn, %1 in front.", "Oba diagrama narisana, %1 spredaj."},
    {Word::PrintedFaceLine, "Front face %1: %2 (left to right).", "Sprednja ploskev %1: %2 (od leve proti desni)."},
    {Word::NoColour,
     "A colour is #RRGGBB, RRGGBB or #RGB in hexadecimal, three numbers R G B from 0 to 255, or a "
     "colour's name such as orange or teal.",
     "Barva je #RRGGBB, RRGGBB ali #RGB v \u0161estnajsti\u0161kem zapisu, tri \u0161tevila R G B od 0 do 255 "
     "ali angle\u0161ko ime barve, na primer orange ali teal."},
    {Word::AtPixel, "at pixel (%1, %2)", "pri pikslu (%1, %2)"},
    {Word::PlanPlace, "Tloris: H %1\u00B0, S %2, V %3, %4: ", "Tloris: H %1\u00B0; S %2; V %3; %4: "},
    {Word::OutsideTheHexagon, "outside the hexagon drawn, whose edge at this hue is nearer the centre%1",
     "zunaj narisanega \u0161estkotnika, katerega rob je pri tem odtenku bli\u017Eje sredi\u0161\u010Du%1"},
    {Word::DarkerToo, "; it is darker than the top face, too.", "; poleg tega je temnej\u0161a od zgornje ploskve."},
    {Word::FullStop, ".", "."},
    {Word::DarkerThanTheTop, "darker than the top face, which shows its hue and saturation there at full value.",
     "temnej\u0161a od zgornje ploskve, ki tam ka\u017Ee njen odtenek in nasi\u010Denost pri polni vrednosti."},
    {Word::PaintedThere, "the drawing paints it there.", "risba jo nari\u0161e tam."},
    {Word::SidePlace, "Stranski ris: H %1\u00B0, L %2, S %3", "Stranski ris: H %1\u00B0; L %2; S %3"},
    {Word::AtBottomTip, ": at the bottom tip, black, which is not painted.",
     ": na spodnji konici, \u010Drna, ki ni narisana."},
    {Word::AtTopTip, ": at the top tip, white, which is not painted.", ": na zgornji konici, bela, ki ni narisana."},
    {Word::OnTheFarSide, ": on the far side of the double hexcone; %1 brings its face to the front.",
     ": na zadnji strani dvojnega \u0161eststranega sto\u017Eca; %1 zasuka njeno ploskev naprej."},
    {Word::SidePoint, ", %1, %2, %3: ", "; %1, %2, %3: "},
    {Word::GreyOnTheAxis, "a grey, on the axis behind the face.", "siva, na osi za ploskvijo."},
    {Word::OnTheFace, "on the face.", "na ploskvi."},
    {Word::FaceThereHas, "the face there has S %1", "ploskev ima tam S %1"},
    {Word::InsideTheSolid, "inside the double hexcone, behind the face (%1).",
     "znotraj dvojnega \u0161eststranega sto\u017Eca, za ploskvijo (%1)."},
    {Word::OutsideTheSolid, "outside the double hexcone (%1).", "zunaj dvojnega \u0161eststranega sto\u017Eca (%1)."},
    {Word::ExplainPlanView,
     "Tloris, on the left, is the HSV hexcone seen from above, where every colour has full value (V 1). "
     "Hue is the angle around the centre: 0\u00B0, red, points to the right, and the hues go round "
     "anticlockwise through yellow (60\u00B0), green, cyan, blue and magenta. Saturation is the distance "
     "from the centre: white in the middle, the pure colours on the hexagon's edge.",
     "Tloris, levo, je \u0161eststrani sto\u017Eec HSV od zgoraj, kjer ima vsaka barva polno vrednost (V 1). "
     "Odtenek je kot okoli sredi\u0161\u010Da: 0\u00B0, rde\u010Da, ka\u017Ee v desno, odtenki pa si sledijo "
     "v nasprotni smeri urinega kazalca prek rumene (60\u00B0), zelene, cijana, modre in magente. "
     "Nasi\u010Denost je razdalja od sredi\u0161\u010Da: belo v sredini, \u010Diste barve na robu "
     "\u0161estkotnika."},
    {Word::ExplainSideView,
     "Stranski ris, on the right, is the HLS double hexcone seen from beside it. Lightness rises from "
     "black at the bottom tip to white at the top tip; the pure colours lie on the middle, where the "
     "lower cone (the darker colours) meets the upper cone (the lighter ones). Three of its six faces "
     "are in view: the front face in the middle and its neighbours to the left and right. Point at a "
     "pixel to read what made it, or find a colour to see where it lies in both diagrams.",
     "Stranski ris, desno, je dvojni \u0161eststrani sto\u017Eec HLS od strani. Svetlost nara\u0161\u010Da "
     "od \u010Drne na spodnji konici do bele na zgornji; \u010Diste barve so na sredini, kjer se spodnji "
     "sto\u017Eec (temnej\u0161e barve) sti\u010De z zgornjim (svetlej\u0161e). Vidne so tri od njegovih "
     "\u0161estih ploskev: sprednja v sredini in sosednji levo in desno. Poka\u017Eite na piksel, da preberete, "
     "kaj ga je dalo, ali poi\u0161\u010Dite barvo, da vidite, kje le\u017Ei v obeh diagramih."},
    {Word::ExplainDraw,
     "Draw paints both diagrams, the side view with the chosen face in front. The picture is empty "
     "until the first Draw, and a face chosen later shows at the next one.",
     "Draw nari\u0161e oba diagrama, stranski ris z izbrano ploskvijo spredaj. Slika je prazna do prvega "
     "pritiska na Draw, pozneje izbrana ploskev pa se poka\u017Ee ob naslednjem."},
    {Word::ExplainFaces,
     "The six buttons choose the side view's front face. Their four letters are the hue corners seen "
     "from left to right (M magenta, R red, Y yellow, G green, C cyan, B blue): MRYG shows the faces "
     "magenta to red, red to yellow in front, and yellow to green. The choice shows at the next Draw.",
     "\u0160est gumbov izbere sprednjo ploskev stranskega risa. \u0160tiri \u010Drke so ogli\u0161\u010Da "
     "odtenkov od leve proti desni (M magenta, R rde\u010Da, Y rumena, G zelena, C cijan, B modra): MRYG "
     "poka\u017Ee ploskve od magente do rde\u010De, od rde\u010De do rumene spredaj in od rumene do zelene. "
     "Izbira se poka\u017Ee ob naslednjem pritisku na Draw."},
    {Word::ExplainIndicators,
     "The dot beside a face button marks the chosen front face; the picture shows it after the next Draw.",
     "Pika ob gumbu ploskve ozna\u010Di izbrano sprednjo ploskev; slika jo poka\u017Ee po naslednjem "
     "pritisku na Draw."},
}};

// Each row in its word's place and no text left empty, checked as the program is built.
constexpr bool Complete() {
    for (std::size_t k = 0; k < kCatalogue.size(); ++k) {
        const Row& row = kCatalogue[k];
        if (static_cast<std::size_t>(row.word) != k) return false;
        for (const char* text : {row.english, row.slovene})
            if (text == nullptr || text[0] == '\0') return false;
    }
    return true;
}
static_assert(Complete(), "every word needs its row, in order, with a text in every language");

}  // namespace

std::string_view Text(Word word, Language language) {
    const Row& row = kCatalogue[static_cast<std::size_t>(word)];
    return language == Language::Slovene ? row.slovene : row.english;
}

}  // namespace picture
