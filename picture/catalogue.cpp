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
    {Word::SideReadout,
     "Stranski ris: H %1\u00B0, L %2, S %3, %4, %5",
     "Stranski ris: H %1\u00B0; L %2; S %3; %4, %5"},
    {Word::LowerCone, "lower cone", "spodnja piramida"},
    {Word::UpperCone, "upper cone", "zgornja piramida"},
    {Word::LeftFace, "left face", "leva ploskev"},
    {Word::FrontFace, "front face", "sprednja ploskev"},
    {Word::RightFace, "right face", "desna ploskev"},
    {Word::NothingDrawn, "Nothing is drawn yet; press Draw.", "Ni\u010D \u0161e ni narisano; pritisnite Draw."},
    {Word::Background, "Background at x %1, y %2.", "Ozadje v to\u010Dki x %1, y %2."},
    {Word::LineSeparator, ", ", "; "},
    {Word::DiagramsDescription,
     "Left, captioned Tloris: the HSV hexcone seen from above at full value, hue around the centre, "
     "saturation outwards, white in the middle. Right, captioned Stranski ris: the HLS double hexcone "
     "seen from beside it, black at the bottom tip, white at the top, the chosen face in front and "
     "its two neighbours to the left and right. Empty until Draw is pressed. Home puts a probe on the "
     "centre of the plan view and the arrow keys move it, by ten pixels with Shift; the probe says "
     "what made the pixel under it.",
     "Levo, z napisom Tloris: \u0161eststrana piramida HSV od zgoraj pri najve\u010Dji vrednosti, "
     "odtenek okoli sredi\u0161\u010Da, nasi\u010Denost navzven, belo v sredini. Desno, z napisom "
     "Stranski ris: dvojna \u0161eststrana piramida HLS s strani, \u010Drno v spodnjem vrhu, belo v "
     "zgornjem, izbrana ploskev spredaj in sosednji ploskvi levo in desno. Diagrama sta prazna, "
     "dokler ne pritisnete gumba Draw. Tipka Home postavi sondo v sredi\u0161\u010De tlorisa, smerne "
     "tipke jo premikajo, s tipko Shift za deset pikslov; sonda pove, kako je nastal piksel pod njo."},
    {Word::FacesMRYG,
     "magenta to red, red to yellow, yellow to green",
     "od magente do rde\u010De, od rde\u010De do rumene, od rumene do zelene"},
    {Word::FacesRYGC,
     "red to yellow, yellow to green, green to cyan",
     "od rde\u010De do rumene, od rumene do zelene, od zelene do cijana"},
    {Word::FacesYGCB,
     "yellow to green, green to cyan, cyan to blue",
     "od rumene do zelene, od zelene do cijana, od cijana do modre"},
    {Word::FacesGCBM,
     "green to cyan, cyan to blue, blue to magenta",
     "od zelene do cijana, od cijana do modre, od modre do magente"},
    {Word::FacesCBMR,
     "cyan to blue, blue to magenta, magenta to red",
     "od cijana do modre, od modre do magente, od magente do rde\u010De"},
    {Word::FacesBMRY,
     "blue to magenta, magenta to red, red to yellow",
     "od modre do magente, od magente do rde\u010De, od rde\u010De do rumene"},
    {Word::FaceButtonDescription,
     "Puts %1 in view at the next Draw. %2",
     "Ko naslednji\u010D pritisnete Draw, prika\u017Ee ploskve %1. %2"},
    {Word::CurrentChoice, "This is the current choice.", "To je trenutna izbira."},
    {Word::NotChosen, "Not chosen.", "Ni izbrano."},
    {Word::IndicatorName, "Front face %1", "Sprednja ploskev %1"},
    {Word::IndicatorDescription, "Faces from left to right: %1. %2", "Ploskve od leve proti desni: %1. %2"},
    {Word::Chosen, "Chosen.", "Izbrano."},
    {Word::FaceChosen,
     "%1 is now the front face; the next Draw shows it.",
     "%1 je zdaj sprednja ploskev; prika\u017Ee se, ko naslednji\u010D pritisnete Draw."},
    {Word::Drawn, "Both diagrams drawn, %1 in front.", "Oba diagrama sta narisana, %1 spredaj."},
    {Word::PrintedFaceLine, "Front face %1: %2 (left to right).", "Sprednja ploskev %1: %2 (od leve proti desni)."},
    {Word::NoColour,
     "A colour is #RRGGBB, RRGGBB or #RGB in hexadecimal, three numbers R G B from 0 to 255, a "
     "colour's name such as orange or teal, or CSS's rgb(), hsl() or hwb(), such as hsl(30 100% 50%).",
     "Barvo vnesite kot #RRGGBB, RRGGBB ali #RGB v \u0161estnajsti\u0161kem zapisu, kot tri "
     "\u0161tevila R G B od 0 do 255, z angle\u0161kim imenom barve, na primer orange ali teal, ali v "
     "zapisu CSS rgb(), hsl() ali hwb(), na primer hsl(30 100% 50%)."},
    {Word::AtPixel, "at pixel (%1, %2)", "v pikslu (%1, %2)"},
    {Word::PlanPlace, "Tloris: H %1\u00B0, S %2, V %3, %4: ", "Tloris: H %1\u00B0; S %2; V %3; %4: "},
    {Word::HexconeApex,
     "at the apex of the hexcone itself: black.",
     "v vrhu \u0161eststrane piramide same: \u010Drna."},
    {Word::HexconeAxis,
     "on the axis of the hexcone itself: a grey, whose hue the model leaves undefined.",
     "na osi \u0161eststrane piramide same: siva, ki ji model odtenka ne dolo\u010Da."},
    {Word::HexconeTopCentre,
     "at the centre of the hexcone's top face: white.",
     "v sredi\u0161\u010Du zgornje ploskve \u0161eststrane piramide: bela."},
    {Word::HexconeTopEdge,
     "on the edge of the hexcone's top face, at V 1 and S 1.",
     "na robu zgornje ploskve \u0161eststrane piramide, pri V 1 in S 1."},
    {Word::HexconeTopFace,
     "on the hexcone's top face, at V 1, %1 of the way from the axis to its edge.",
     "na zgornji ploskvi \u0161eststrane piramide, pri V 1, na %1 poti od osi do roba."},
    {Word::HexconeSideFace,
     "on a side face of the hexcone itself, at S 1, below its top face.",
     "na stranski ploskvi \u0161eststrane piramide same, pri S 1, pod zgornjo ploskvijo."},
    {Word::HexconeInside,
     "inside the hexcone itself, %1 of the way from the axis to its surface.",
     "znotraj \u0161eststrane piramide same, na %1 poti od osi do povr\u0161ja."},
    {Word::PlanPaintsIt, " The plan view paints it there.", " Tloris jo prika\u017Ee tam."},
    {Word::PlanAtFullValue,
     " The plan view, all at V 1, shows its hue and saturation there at full value.",
     " Tloris, ves pri V 1, tam prika\u017Ee njen odtenek in nasi\u010Denost pri najve\u010Dji vrednosti."},
    {Word::PlanBeyondTheHexagon,
     " The plan view draws saturation as the distance from the centre over 115, so between the "
     "corners it puts this point beyond the hexagon drawn.",
     " Tloris ri\u0161e nasi\u010Denost kot razdaljo od sredi\u0161\u010Da, deljeno s 115, zato to "
     "to\u010Dko med ogli\u0161\u010Di postavi zunaj narisanega \u0161estkotnika."},
    {Word::PlanCornerNotPainted,
     " The plan view puts it on a corner of the hexagon drawn, which is not painted: the drawing "
     "stops one pixel short of it.",
     " Tloris jo postavi v ogli\u0161\u010De narisanega \u0161estkotnika, ki ni prikazano: risba se "
     "kon\u010Da piksel pred njim."},
    {Word::PlanDarkerToo,
     " The plan view is all at V 1; this colour is darker.",
     " Tloris je ves pri V 1; ta barva je temnej\u0161a."},
    {Word::SidePlace, "Stranski ris: H %1\u00B0, L %2, S %3: ", "Stranski ris: H %1\u00B0; L %2; S %3: "},
    {Word::DoubleBottomTip,
     "at the bottom tip of the double hexcone itself: black.",
     "v spodnjem vrhu dvojne \u0161eststrane piramide same: \u010Drna."},
    {Word::DoubleTopTip,
     "at the top tip of the double hexcone itself: white.",
     "v zgornjem vrhu dvojne \u0161eststrane piramide same: bela."},
    {Word::DoubleAxis,
     "on the axis of the double hexcone itself: a grey, whose hue the model leaves undefined.",
     "na osi dvojne \u0161eststrane piramide same: siva, ki ji model odtenka ne dolo\u010Da."},
    {Word::DoubleSurface,
     "on the surface of the double hexcone itself, at S 1.",
     "na povr\u0161ju dvojne \u0161eststrane piramide same, pri S 1."},
    {Word::DoubleInside,
     "inside the double hexcone itself, %1 of the way from the axis to its surface.",
     "znotraj dvojne \u0161eststrane piramide same, na %1 poti od osi do povr\u0161ja."},
    {Word::SideTipsNotPainted, " The side view does not paint the tips.", " Stranski ris vrhov ne prika\u017Ee."},
    {Word::SideFarSide,
     " The side view shows it on a face out of view; %1 brings that face to the front.",
     " Stranski ris jo prika\u017Ee na ploskvi, ki ni vidna; gumb %1 postavi to ploskev spredaj."},
    {Word::SideDrawsIt, " The side view draws it %1, %2, %3, %4", " Stranski ris jo prika\u017Ee %1, %2, %3, %4"},
    {Word::SideWithItsS, "with its S.", "z njeno nasi\u010Denostjo."},
    {Word::SideBeforeTheAxis, "in front of the axis.", "pred osjo."},
    {Word::SideDrawnS,
     "where it paints S as the distance from the axis over 115: S %1.",
     "kjer ri\u0161e S kot razdaljo od osi, deljeno s 115: S %1."},
    {Word::ExplainPlanView,
     "Tloris, on the left, is the HSV hexcone seen from above, where every colour has full value (V "
     "1). Hue is the angle around the centre: 0\u00B0, red, points to the right, and the hues go "
     "round anticlockwise through yellow (60\u00B0), green, cyan, blue and magenta. Saturation is "
     "drawn as the distance from the centre over 115 pixels: white in the middle, S 1 at 115 pixels. "
     "That is the drawing's own measure, not the hexcone's: in the hexcone itself every colour of the "
     "hexagon's edge has S 1, but the drawing reaches 115 pixels only at its corners, so between them "
     "it puts the pure colours beyond the hexagon drawn. Where the drawing passes the model's range, "
     "the readout says so: S a little above 1 at four points near the corners, and hue 90\u00B0 at "
     "the centre, where the model has no hue.",
     "Tloris, levo, je \u0161eststrana piramida HSV od zgoraj, kjer ima vsaka barva najve\u010Djo "
     "vrednost (V 1). Odtenek je kot okoli sredi\u0161\u010Da: 0\u00B0, rde\u010Da, ka\u017Ee v "
     "desno, odtenki pa si sledijo v nasprotni smeri urinega kazalca prek rumene (60\u00B0), zelene, "
     "cijana, modre in magente. Nasi\u010Denost je narisana kot razdalja od sredi\u0161\u010Da, "
     "deljena s 115 piksli: belo v sredini, S 1 pri 115 pikslih. To je mera risbe, ne piramide: v "
     "\u0161eststrani piramidi sami ima vsaka barva na robu \u0161estkotnika S 1, risba pa "
     "dose\u017Ee 115 pikslov samo v ogli\u0161\u010Dih, zato \u010Diste barve med njimi postavi "
     "zunaj narisanega \u0161estkotnika. Kjer risba prese\u017Ee obseg modela, to pove od\u010Ditek: "
     "S malo nad 1 v \u0161tirih to\u010Dkah ob ogli\u0161\u010Dih in odtenek 90\u00B0 v "
     "sredi\u0161\u010Du, kjer model odtenka nima."},
    {Word::ExplainSideView,
     "Stranski ris, on the right, is the HLS double hexcone seen from beside it. Lightness rises from "
     "black at the bottom tip to white at the top tip; the pure colours lie on the middle, where the "
     "lower cone (the darker colours) meets the upper cone (the lighter ones). Three of its six faces "
     "are in view: the front face in the middle and its neighbours to the left and right. The drawing "
     "paints S as the distance from the axis over 115, so its faces show S below 1 (about 0.87 at the "
     "widest ring, less towards the tips), where the double hexcone's own surface has S 1 everywhere; "
     "and its two cones overlap on rows 152 and 153, where the readout describes the write that "
     "stays. Point at a pixel to read how it came about, or find a colour to see where it lies in "
     "both models and in both diagrams.",
     "Stranski ris, desno, je dvojna \u0161eststrana piramida HLS s strani. Svetlost "
     "nara\u0161\u010Da od \u010Drne v spodnjem vrhu do bele v zgornjem; \u010Diste barve so na "
     "sredini, kjer se spodnja piramida (temnej\u0161e barve) stika z zgornjo (svetlej\u0161e). Vidne "
     "so tri od njenih \u0161estih ploskev: sprednja v sredini in sosednji levo in desno. Risba "
     "ri\u0161e S kot razdaljo od osi, deljeno s 115, zato imajo njene ploskve S pod 1 "
     "(pribli\u017Eno 0,87 na naj\u0161ir\u0161em obodu in manj proti vrhovoma), povr\u0161je dvojne "
     "piramide same pa ima povsod S 1; piramidi se prekrivata v vrsticah 152 in 153, kjer "
     "od\u010Ditek opi\u0161e zapis, ki ostane. Poka\u017Eite na piksel, da preberete, kako je "
     "nastal, ali poi\u0161\u010Dite barvo, da vidite, kje le\u017Ei v obeh modelih in na obeh "
     "diagramih."},
    {Word::ExplainDraw,
     "Draw paints both diagrams, the side view with the chosen face in front. The picture is empty "
     "until the first Draw, and a face chosen later shows at the next one.",
     "Gumb Draw nari\u0161e oba diagrama, stranski ris z izbrano ploskvijo spredaj. Slika je prazna, "
     "dokler prvi\u010D ne pritisnete gumba Draw; pozneje izbrana ploskev se prika\u017Ee, ko ga "
     "naslednji\u010D pritisnete."},
    {Word::ExplainFaces,
     "The six buttons choose the side view's front face. Their four letters are the hue corners seen "
     "from left to right (M magenta, R red, Y yellow, G green, C cyan, B blue): MRYG shows the faces "
     "magenta to red, red to yellow in front, and yellow to green. The choice shows at the next Draw.",
     "\u0160est gumbov izbere sprednjo ploskev stranskega risa. \u0160tiri \u010Drke so "
     "ogli\u0161\u010Da odtenkov od leve proti desni (M magenta, R rde\u010Da, Y rumena, G zelena, C "
     "cijan, B modra): MRYG prika\u017Ee ploskve od magente do rde\u010De, od rde\u010De do rumene "
     "spredaj in od rumene do zelene. Izbira se prika\u017Ee, ko naslednji\u010D pritisnete Draw."},
    {Word::ExplainIndicators,
     "The dot beside a face button marks the chosen front face; the picture shows it after the next Draw.",
     "Pika ob gumbu ploskve ozna\u010Duje izbrano sprednjo ploskev; slika jo prika\u017Ee, ko "
     "naslednji\u010D pritisnete Draw."},
    {Word::SolidHexcone, "The HSV hexcone", "\u0160eststrana piramida HSV"},
    {Word::SolidDoubleHexcone, "The HLS double hexcone", "Dvojna \u0161eststrana piramida HLS"},
    {Word::SolidCube, "The RGB cube", "Kocka RGB"},
    {Word::SolidView, "%1 seen from hue %2\u00B0, %3%4%5.", "%1, gledana s strani odtenka %2\u00B0, %3%4%5."},
    {Word::ElevationAbove, "%1\u00B0 above", "%1\u00B0 nad vodoravnico"},
    {Word::ElevationBelow, "%1\u00B0 below", "%1\u00B0 pod vodoravnico"},
    {Word::ElevationLevel, "straight from the side", "vodoravno"},
    {Word::ElevationTop, "straight from above", "naravnost od zgoraj"},
    {Word::ElevationBottom, "straight from below", "naravnost od spodaj"},
    {Word::CutAtValue, ", cut at V %1", ", odrezana nad V %1"},
    {Word::CutAtLightness, ", cut at L %1", ", odrezana nad L %1"},
    {Word::CutAtGrey, ", cut at grey level %1", ", odrezana nad stopnjo sivine %1"},
    {Word::HueSectionAlong,
     ", cut through the axis along hues %1\u00B0 and %2\u00B0",
     ", prerezana skozi os po odtenkih %1\u00B0 in %2\u00B0"},
    {Word::SolidReadoutHexcone,
     "HSV hexcone: H %1\u00B0, S %2, V %3, %4",
     "\u0160eststrana piramida HSV: H %1\u00B0; S %2; V %3; %4"},
    {Word::SolidReadoutDouble,
     "HLS double hexcone: H %1\u00B0, L %2, S %3, %4",
     "Dvojna \u0161eststrana piramida HLS: H %1\u00B0; L %2; S %3; %4"},
    {Word::SolidReadoutCube, "RGB cube: R %1, G %2, B %3, %4", "Kocka RGB: R %1; G %2; B %3; %4"},
    {Word::PartTopFace, "top face", "zgornja ploskev"},
    {Word::PartSideFace, "side face", "stranska ploskev"},
    {Word::PartLowerSurface, "surface of the lower cone", "povr\u0161je spodnje piramide"},
    {Word::PartUpperSurface, "surface of the upper cone", "povr\u0161je zgornje piramide"},
    {Word::PartCubeFace, "face of the cube", "ploskev kocke"},
    {Word::PartLevelCut, "face of the level cut", "ploskev vodoravnega reza"},
    {Word::PartHueSection, "face of the hue section", "ploskev prereza po odtenku"},
    {Word::FoundOnTheSolid, "On the solid it is in view %1.", "Na telesu je vidna %1."},
    {Word::FoundInsideTheSolid,
     "On the solid it is hidden, inside or on the far side; Show it cuts the solid open there.",
     "Na telesu je skrita, v notranjosti ali na zadnji strani; gumb Poka\u017Ei telo tam prere\u017Ee."},
    {Word::FoundCutAway,
     "On the solid it lies in the part cut away; Show it cuts the solid open there.",
     "Na telesu le\u017Ei v odrezanem delu; gumb Poka\u017Ei telo tam prere\u017Ee."},
    {Word::DegreesOne, "%1 degree", "%1 stopinja"},
    {Word::DegreesTwo, "%1 degrees", "%1 stopinji"},
    {Word::DegreesFew, "%1 degrees", "%1 stopinje"},
    {Word::DegreesOther, "%1 degrees", "%1 stopinj"},
    {Word::PointedOnTheSolid,
     "The colour under the pointer is in view on the solid %1.",
     "Barva pod kazalcem je na telesu vidna %1."},
    {Word::PointedHidden,
     "The colour under the pointer is hidden on the solid.",
     "Barva pod kazalcem je na telesu skrita."},
    {Word::SolidKeys,
     "Drag the solid or press the arrow keys to turn it, by 15\u00B0 with Shift. Home puts a probe on the "
     "middle of the picture; Ctrl with the arrow keys moves it, by ten pixels with Shift, and the probe says "
     "what is under it.",
     "Telo zasukate, \u010De ga povle\u010Dete ali pritisnete smerne tipke, s tipko Shift za 15\u00B0. Tipka "
     "Home postavi sondo na sredino slike; tipka Ctrl s smernimi tipkami jo premika, s tipko Shift za deset "
     "pikslov, sonda pa pove, kaj je pod njo."},
    {Word::HandoutTitle, "HSV and HLS, drawn pixel for pixel", "HSV in HLS, narisana piksel za pikslom"},
    {Word::HandoutNotes, "Notes", "Zapiski"},
    {Word::HandoutLegend,
     "Rings of white, black and white around a pixel mark where the colour found lies in each diagram.",
     "Obro\u010Di bele, \u010Drne in bele barve okoli piksla ozna\u010Dujejo, kje v vsakem diagramu le\u017Ei "
     "najdena barva."},
    {Word::HandoutLabels,
     "Around the picture: the hues at the corners of the plan view's hexagon, and the lightness L along the "
     "side view's axis.",
     "Okoli slike: odtenki ob ogli\u0161\u010Dih \u0161estkotnika v tlorisu in svetlost L vzdol\u017E osi "
     "stranskega risa."},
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
