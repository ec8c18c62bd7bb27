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
     "v vrhu same \u0161eststrane piramide: \u010Drna."},
    {Word::HexconeAxis,
     "on the axis of the hexcone itself: a grey, whose hue the model leaves undefined.",
     "na osi same \u0161eststrane piramide: siva, ki ji model odtenka ne dolo\u010Da."},
    {Word::HexconeTopCentre,
     "at the centre of the hexcone's top face: white.",
     "v sredi\u0161\u010Du zgornje ploskve \u0161eststrane piramide: bela."},
    {Word::HexconeTopEdge,
     "on the edge of the hexcone's top face, at V 1 and S 1.",
     "na robu zgornje ploskve \u0161eststrane piramide, pri V 1 in S 1."},
    {Word::HexconeTopFace,
     "on the hexcone's top face, at V 1, %1 of the way from the axis to its edge.",
     "na zgornji ploskvi \u0161eststrane piramide, pri V 1, pri relativni oddaljenosti od osi %1 (0 na osi, 1 na robu)."},
    {Word::HexconeSideFace,
     "on a side face of the hexcone itself, at S 1, below its top face.",
     "na stranski ploskvi same \u0161eststrane piramide, pri S 1, pod zgornjo ploskvijo."},
    {Word::HexconeInside,
     "inside the hexcone itself, %1 of the way from the axis to its surface.",
     "znotraj same \u0161eststrane piramide, pri relativni oddaljenosti od osi %1 (0 na osi, 1 na povr\u0161ju)."},
    {Word::PlanPaintsIt, " The plan view paints it there.", " Tloris jo prika\u017Ee tam."},
    {Word::PlanAtFullValue,
     " The plan view, all at V 1, shows its hue and saturation there at full value.",
     " Tloris, ki je v celoti narisan pri V 1, tam prika\u017Ee njen odtenek in nasi\u010Denost pri najve\u010Dji vrednosti."},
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
     " Tloris je v celoti narisan pri V 1; ta barva je temnej\u0161a."},
    {Word::SidePlace, "Stranski ris: H %1\u00B0, L %2, S %3: ", "Stranski ris: H %1\u00B0; L %2; S %3: "},
    {Word::DoubleBottomTip,
     "at the bottom tip of the double hexcone itself: black.",
     "v spodnjem vrhu same dvojne \u0161eststrane piramide: \u010Drna."},
    {Word::DoubleTopTip,
     "at the top tip of the double hexcone itself: white.",
     "v zgornjem vrhu same dvojne \u0161eststrane piramide: bela."},
    {Word::DoubleAxis,
     "on the axis of the double hexcone itself: a grey, whose hue the model leaves undefined.",
     "na osi same dvojne \u0161eststrane piramide: siva, ki ji model odtenka ne dolo\u010Da."},
    {Word::DoubleSurface,
     "on the surface of the double hexcone itself, at S 1.",
     "na povr\u0161ju same dvojne \u0161eststrane piramide, pri S 1."},
    {Word::DoubleInside,
     "inside the double hexcone itself, %1 of the way from the axis to its surface.",
     "znotraj same dvojne \u0161eststrane piramide, pri relativni oddaljenosti od osi %1 (0 na osi, 1 na povr\u0161ju)."},
    {Word::SideTipsNotPainted, " The side view does not paint the tips.", " Stranski ris vrhov ne prika\u017Ee."},
    {Word::SideFarSide,
     " The side view shows it on a face out of view; %1 brings that face to the front.",
     " Stranski ris jo prika\u017Ee na ploskvi, ki ni vidna; gumb \u201E%1\u201C postavi to ploskev spredaj."},
    {Word::SideDrawsIt, " The side view draws it %1, %2, %3, %4", " Stranski ris jo prika\u017Ee %1 %3 %2, %4"},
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
     "sami \u0161eststrani piramidi ima vsaka barva na robu \u0161estkotnika S 1, risba pa "
     "dose\u017Ee 115 pikslov samo v ogli\u0161\u010Dih, zato \u010Diste barve med njimi postavi "
     "zunaj narisanega \u0161estkotnika. Kjer risba prese\u017Ee razpon vrednosti modela, to pove od\u010Ditek: "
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
     "prika\u017Ee S kot razdaljo od osi, deljeno s 115, zato imajo njene ploskve S pod 1 "
     "(pribli\u017Eno 0,87 na naj\u0161ir\u0161em obodu in manj proti vrhovoma), povr\u0161je same dvojne "
     "piramide pa ima povsod S 1; piramidi se prekrivata v vrsticah 152 in 153, kjer "
     "od\u010Ditek opi\u0161e barvo, ki je narisana pozneje in zato ostane vidna. Poka\u017Eite na piksel, da preberete, kako je "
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
    {Word::SolidView, "%1 seen from hue %2\u00B0, %3%4%5.", "%1, gledana iz smeri odtenka %2\u00B0, %3%4%5."},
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
     "On the solid it is hidden inside; Show it cuts the solid open there.",
     "Na telesu je skrita v notranjosti; z gumbom \u201EPoka\u017Ei\u201C telo tam prere\u017Eete."},
    {Word::FoundOnTheFarSide,
     "On the solid it is hidden on the far side; Show it cuts the solid open there.",
     "Na telesu je skrita na zadnji strani; z gumbom \u201EPoka\u017Ei\u201C telo tam prere\u017Eete."},
    {Word::FoundEdgeOn,
     "On the solid it is hidden on a face seen almost edge on, too thinly to show; Show it cuts the solid open there.",
     "Na telesu je skrita na ploskvi, ki jo vidimo skoraj s strani, zato je pretanka, da bi se videla; z gumbom "
     "\u201EPoka\u017Ei\u201C telo tam prere\u017Eete."},
    {Word::FoundCutAway,
     "On the solid it lies in the part cut away; Show it cuts the solid open there.",
     "Na telesu le\u017Ei v odrezanem delu; z gumbom \u201EPoka\u017Ei\u201C telo tam prere\u017Eete."},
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
     "Kvadratni okvirji bele, \u010Drne in bele barve okoli piksla ozna\u010Dujejo, kje v vsakem diagramu le\u017Ei "
     "najdena barva."},
    {Word::HandoutLabels,
     "Around the picture: the hues at the corners of the plan view's hexagon, and the lightness L along the "
     "side view's axis.",
     "Okoli slike: odtenki ob ogli\u0161\u010Dih \u0161estkotnika v tlorisu in svetlost L vzdol\u017E osi "
     "stranskega risa."},
    {Word::StepHsvInputs,
     "HSV to RGB, as the plan view converts: H %1, S %2, V %3, each held as a double.",
     "Pretvorba HSV v RGB, kot jo izvaja tloris: H %1; S %2; V %3, vsaka vrednost kot \u0161tevilo z dvojno natan\u010Dnostjo (double)."},
    {Word::StepHsvGrey,
     "S is 0, so there is no hue: R, G and B are all V, %1.",
     "S je 0, zato odtenka ni: R, G in B so vsi enaki V, %1."},
    {Word::StepHsvSector,
     "h = H / 60 = %1, held as a double; sector i = Trunc(h) = %2; f = h \u2212 i = %3.",
     "h = H / 60 = %1 (kot double); sektor i = Trunc(h) = %2; f = h \u2212 i = %3."},
    {Word::StepHsvP,
     "In extended precision: p = (1 \u2212 S) \u00D7 V = %1.",
     "V raz\u0161irjeni natan\u010Dnosti: p = (1 \u2212 S) \u00D7 V = %1."},
    {Word::StepHsvQ,
     "q = (1 \u2212 f \u00D7 S) \u00D7 V = %1.",
     "q = (1 \u2212 f \u00D7 S) \u00D7 V = %1."},
    {Word::StepHsvT,
     "t = (1 \u2212 (1 \u2212 f) \u00D7 S) \u00D7 V = %1.",
     "t = (1 \u2212 (1 \u2212 f) \u00D7 S) \u00D7 V = %1."},
    {Word::StepHsvRow,
     "Sector %1 takes R = %2, G = %3, B = %4.",
     "Sektor %1 vzame R = %2, G = %3, B = %4."},
    {Word::StepChannel,
     "%1: %2 \u00D7 255 = %3, truncated toward zero: %4.",
     "%1: %2 \u00D7 255 = %3, odrezano proti ni\u010Dli: %4."},
    {Word::StepResult,
     "Result: %1.",
     "Rezultat: %1."},
    {Word::StepHlsInputs,
     "HLS to RGB, as the side view converts: H %1, L %2, S %3, each held as a double.",
     "Pretvorba HLS v RGB, kot jo izvaja stranski ris: H %1; L %2; S %3, vsaka vrednost kot \u0161tevilo z dvojno natan\u010Dnostjo (double)."},
    {Word::StepHlsDarkM2,
     "L \u2264 0.5, so in extended precision m2 = (1 + S) \u00D7 L = %1.",
     "L \u2264 0,5, zato je v raz\u0161irjeni natan\u010Dnosti m2 = (1 + S) \u00D7 L = %1."},
    {Word::StepHlsLightM2,
     "L > 0.5, so in extended precision m2 = L + S \u2212 L \u00D7 S = %1.",
     "L > 0,5, zato je v raz\u0161irjeni natan\u010Dnosti m2 = L + S \u2212 L \u00D7 S = %1."},
    {Word::StepHlsM1,
     "m1 = 2 \u00D7 L \u2212 m2 = %1.",
     "m1 = 2 \u00D7 L \u2212 m2 = %1."},
    {Word::StepHlsGrey,
     "S is 0, so there is no hue: R, G and B are all L, %1.",
     "S je 0, zato odtenka ni: R, G in B so vsi enaki L, %1."},
    {Word::StepHlsHue,
     "Hue for %1: %2 = %3.",
     "Odtenek za %1: %2 = %3."},
    {Word::StepHlsHueLess,
     "Hue for %1: %2 = %3, above 360, so 360 less: %4.",
     "Odtenek za %1: %2 = %3, kar je ve\u010D kot 360, zato od\u0161tejemo 360: %4."},
    {Word::StepHlsHueMore,
     "Hue for %1: %2 = %3, below 0, so 360 more: %4.",
     "Odtenek za %1: %2 = %3, kar je manj kot 0, zato pri\u0161tejemo 360: %4."},
    {Word::StepHlsRising,
     "%1 is below 60, on the rising ramp: (m2 \u2212 m1) \u00D7 %1 / 60 + m1 = %2.",
     "%1 je manj kot 60, na nara\u0161\u010Dajo\u010Dem delu: (m2 \u2212 m1) \u00D7 %1 / 60 + m1 = %2."},
    {Word::StepHlsHigh,
     "%1 is from 60 to below 180: m2 = %2.",
     "%1 je od 60 do manj kot 180: m2 = %2."},
    {Word::StepHlsFalling,
     "%1 is from 180 to below 240, on the falling ramp: (m2 \u2212 m1) \u00D7 (240 \u2212 %1) / 60 + m1 = %2.",
     "%1 je od 180 do manj kot 240, na padajo\u010Dem delu: (m2 \u2212 m1) \u00D7 (240 \u2212 %1) / 60 + m1 = %2."},
    {Word::StepHlsLow,
     "%1 is 240 or more: m1 = %2.",
     "%1 je 240 ali ve\u010D: m1 = %2."},
    {Word::StepPlanPixel,
     "Pixel (%1, %2) is in Tloris, the plan view: point j = x \u2212 120 = %3, i = 152 \u2212 y = %4.",
     "Piksel (%1, %2) je v tlorisu: to\u010Dka j = x \u2212 120 = %3, i = 152 \u2212 y = %4."},
    {Word::StepPlanHueAngle,
     "H = atan2(i, j) \u00D7 180 / \u03C0 = %1, in extended precision, passed as a double.",
     "H = atan2(i, j) \u00D7 180 / \u03C0 = %1 v raz\u0161irjeni natan\u010Dnosti, podan kot double."},
    {Word::StepPlanHueTurned,
     "atan2(i, j) \u00D7 180 / \u03C0 is below 0, so 360 more: H = %1, passed as a double.",
     "atan2(i, j) \u00D7 180 / \u03C0 je manj kot 0, zato pri\u0161tejemo 360: H = %1, podan kot double."},
    {Word::StepPlanHueAxis,
     "j is 0, so H = %1 (90 where i \u2265 0, 270 where i < 0).",
     "j je 0, zato je H = %1 (90 za i \u2265 0, 270 za i < 0)."},
    {Word::StepPlanSaturation,
     "S = sqrt(j \u00D7 j + i \u00D7 i) / 115 = sqrt(%1) / 115 = %2, passed as a double; V = 1.",
     "S = sqrt(j \u00D7 j + i \u00D7 i) / 115 = sqrt(%1) / 115 = %2, podan kot double; V = 1."},
    {Word::StepSidePixel,
     "Pixel (%1, %2) is in Stranski ris, the side view (%3, %4), with %5 in front: level l = %6, offset j = %7, the last of the writes to this pixel.",
     "Piksel (%1, %2) je v stranskem risu (%3, %4), spredaj %5: raven l = %6, odmik j = %7, zadnji od zapisov v ta piksel."},
    {Word::StepSideDepth,
     "Depth r = Round(l \u00D7 1.732) = %1.",
     "Globina r = Round(l \u00D7 1,732) = %1."},
    {Word::StepSideHueFront,
     "H = atan2(j, r) \u00D7 180 / \u03C0 + %1 = %2, passed as a double.",
     "H = atan2(j, r) \u00D7 180 / \u03C0 + %1 = %2, podan kot double."},
    {Word::StepSideHueRight,
     "H = atan2(j, r) \u00D7 180 / \u03C0 + %1 + 60 = %2 on the right face, passed as a double.",
     "H = atan2(j, r) \u00D7 180 / \u03C0 + %1 + 60 = %2 na desni ploskvi, podan kot double."},
    {Word::StepSideHueRightTurned,
     "atan2(j, r) \u00D7 180 / \u03C0 + %1 + 60 is above 360 on the right face, so 360 less: H = %2, passed as a double.",
     "atan2(j, r) \u00D7 180 / \u03C0 + %1 + 60 je na desni ploskvi ve\u010D kot 360, zato od\u0161tejemo 360: H = %2, podan kot double."},
    {Word::StepSideHueLeft,
     "H = atan2(j, r) \u00D7 180 / \u03C0 + %1 \u2212 60 = %2 on the left face, passed as a double.",
     "H = atan2(j, r) \u00D7 180 / \u03C0 + %1 \u2212 60 = %2 na levi ploskvi, podan kot double."},
    {Word::StepSideHueLeftTurned,
     "atan2(j, r) \u00D7 180 / \u03C0 + %1 \u2212 60 is below 0 on the left face, so 360 more: H = %2, passed as a double.",
     "atan2(j, r) \u00D7 180 / \u03C0 + %1 \u2212 60 je na levi ploskvi manj kot 0, zato pri\u0161tejemo 360: H = %2, podan kot double."},
    {Word::StepSideLower,
     "On the lower cone L = l / 115 = %1; S = sqrt(j \u00D7 j + r \u00D7 r) / 115 = sqrt(%2) / 115 = %3; each passed as a double.",
     "Na spodnji piramidi je L = l / 115 = %1; S = sqrt(j \u00D7 j + r \u00D7 r) / 115 = sqrt(%2) / 115 = %3; oba podana kot double."},
    {Word::StepSideUpper,
     "On the upper cone L = 1 \u2212 l / 115 = %1; S = sqrt(j \u00D7 j + r \u00D7 r) / 115 = sqrt(%2) / 115 = %3; each passed as a double.",
     "Na zgornji piramidi je L = 1 \u2212 l / 115 = %1; S = sqrt(j \u00D7 j + r \u00D7 r) / 115 = sqrt(%2) / 115 = %3; oba podana kot double."},
    {Word::StepPixelPainted,
     "Pixel (%1, %2) is painted %3.",
     "Piksel (%1, %2) je pobarvan: %3."},
    {Word::StepPixelNotPainted,
     "Pixel (%1, %2) is not painted: it lies outside both diagrams, where the picture keeps its background or a caption.",
     "Piksel (%1, %2) ni pobarvan: le\u017Ei zunaj obeh diagramov, kjer slika ohrani ozadje ali napis."},
    {Word::StepColourGiven,
     "\u201C%1\u201D is %2; as fractions, r = %3 / 255, g = %4 / 255, b = %5 / 255.",
     "\u201E%1\u201C je %2; kot ulomki r = %3 / 255, g = %4 / 255, b = %5 / 255."},
    {Word::StepColourSpread,
     "In whole 255ths: max = %1, min = %2, \u0394 = max \u2212 min = %3.",
     "V celih 255-inah: max = %1, min = %2, \u0394 = max \u2212 min = %3."},
    {Word::StepHueFromRed,
     "R is the largest, so H = 60 \u00D7 (G \u2212 B) / \u0394 = 60 \u00D7 (%2 \u2212 %3) / %4 = %1.",
     "R je najve\u010Dji, zato je H = 60 \u00D7 (G \u2212 B) / \u0394 = 60 \u00D7 (%2 \u2212 %3) / %4 = %1."},
    {Word::StepHueFromGreen,
     "G is the largest, so H = 120 + 60 \u00D7 (B \u2212 R) / \u0394 = 120 + 60 \u00D7 (%2 \u2212 %3) / %4 = %1.",
     "G je najve\u010Dji, zato je H = 120 + 60 \u00D7 (B \u2212 R) / \u0394 = 120 + 60 \u00D7 (%2 \u2212 %3) / %4 = %1."},
    {Word::StepHueFromBlue,
     "B is the largest, so H = 240 + 60 \u00D7 (R \u2212 G) / \u0394 = 240 + 60 \u00D7 (%2 \u2212 %3) / %4 = %1.",
     "B je najve\u010Dji, zato je H = 240 + 60 \u00D7 (R \u2212 G) / \u0394 = 240 + 60 \u00D7 (%2 \u2212 %3) / %4 = %1."},
    {Word::StepHueTurned,
     "H is below 0, so 360 more: H = %1.",
     "H je manj kot 0, zato pri\u0161tejemo 360: H = %1."},
    {Word::StepHueGrey,
     "\u0394 is 0: a grey, whose hue the models leave undefined; H is taken as 0.",
     "\u0394 je 0: siva, ki ji modela odtenka ne dolo\u010Data; za H se vzame 0."},
    {Word::StepHsvBack,
     "HSV: S = \u0394 / max = %1, V = max / 255 = %2.",
     "HSV: S = \u0394 / max = %1; V = max / 255 = %2."},
    {Word::StepHsvBackBlack,
     "HSV: max is 0 (black), so S = 0 and V = 0.",
     "HSV: max je 0 (\u010Drna), zato sta S = 0 in V = 0."},
    {Word::StepHlsBackDark,
     "HLS: L = (max + min) / 510 = %1; max + min \u2264 255, so S = \u0394 / (max + min) = %2.",
     "HLS: L = (max + min) / 510 = %1; max + min \u2264 255, zato je S = \u0394 / (max + min) = %2."},
    {Word::StepHlsBackLight,
     "HLS: L = (max + min) / 510 = %1; max + min > 255, so S = \u0394 / (510 \u2212 max \u2212 min) = %2.",
     "HLS: L = (max + min) / 510 = %1; max + min > 255, zato je S = \u0394 / (510 \u2212 max \u2212 min) = %2."},
    {Word::StepHlsBackGrey,
     "HLS: L = (max + min) / 510 = %1; \u0394 is 0, so S = 0.",
     "HLS: L = (max + min) / 510 = %1; \u0394 je 0, zato je S = 0."},
    {Word::StepForwardHsv,
     "Forwards again, through the plan view's conversion:",
     "In spet naprej, s pretvorbo tlorisa:"},
    {Word::StepForwardHls,
     "Forwards again, through the side view's conversion:",
     "In spet naprej, s pretvorbo stranskega risa:"},
    {Word::StepRoundTripSame,
     "The round trip lands on the colour itself, %1.",
     "Pretvorba tja in nazaj vrne prav to barvo, %1."},
    {Word::StepRoundTripOff,
     "The round trip lands on %1, not on %2: truncating to bytes takes each channel down by at most one step.",
     "Pretvorba tja in nazaj vrne %1, ne %2: odrez na bajte zmanj\u0161a vsak kanal najve\u010D za en korak."},
    {Word::StepPlanDraws,
     "Tloris, all at V 1, draws its hue and saturation at pixel (%1, %2): %3.",
     "Tloris, v celoti narisan pri V 1, nari\u0161e njen odtenek in nasi\u010Denost v pikslu (%1, %2): %3."},
    {Word::StepPlanDrawsNothing,
     "Tloris has no pixel for it: its point (%1, %2) lies on a corner or beyond the hexagon drawn, which is not painted.",
     "Tloris zanjo nima piksla: njena to\u010Dka (%1, %2) le\u017Ei na ogli\u0161\u010Du ali zunaj narisanega \u0161estkotnika, kjer ni pobarvano."},
    {Word::StepSideDraws,
     "Stranski ris, with %1 in front, draws it at pixel (%2, %3): %4.",
     "Stranski ris s ploskvijo %1 spredaj jo nari\u0161e v pikslu (%2, %3): %4."},
    {Word::StepSideDrawsFarSide,
     "Stranski ris, with %1 in front, has no pixel for it: its hue is on the far side, which %2 brings to the front.",
     "Stranski ris s ploskvijo %1 spredaj zanjo nima piksla: njen odtenek je na zadnji strani, ki jo gumb \u201E%2\u201C obrne naprej."},
    {Word::StepSideDrawsTip,
     "Stranski ris, with %1 in front, has no pixel for it: it lies at a tip, which is not painted.",
     "Stranski ris s ploskvijo %1 spredaj zanjo nima piksla: le\u017Ei v vrhu, ki ni pobarvan."},
    {Word::ExplainTitle,
     "How is it computed?",
     "Kako je izra\u010Dunano?"},
    {Word::ExplainNotAForm,
     "\u201C%1\u201D is not something to explain: give hsv H S V, hls H L S, pixel X Y, or a colour as Find a colour takes it (#RRGGBB, R G B, a name, rgb(), hsl() or hwb()).",
     "\u201E%1\u201C ni nekaj, kar bi lahko razlo\u017Eil: podajte hsv H S V, hls H L S, pixel X Y ali barvo, kot jo sprejme iskanje barve (#RRGGBB, R G B, ime, rgb(), hsl() ali hwb())."},
    {Word::ExplainNeedsThree,
     "hsv and hls take three numbers each: hsv H S V, hls H L S.",
     "hsv in hls sprejmeta po tri \u0161tevila: hsv H S V, hls H L S."},
    {Word::ExplainHueRange,
     "The hue H is a number of degrees from 0 to below 360, not \u201C%1\u201D.",
     "Odtenek H je \u0161tevilo stopinj od 0 do manj kot 360, ne \u201E%1\u201C."},
    {Word::ExplainFractionRange,
     "%1 is a number from 0 to 1, not \u201C%2\u201D.",
     "%1 je \u0161tevilo od 0 do 1, ne \u201E%2\u201C."},
    {Word::ExplainPixelNumbers,
     "pixel takes two whole numbers, X and Y.",
     "pixel sprejme dve celi \u0161tevili, X in Y."},
    {Word::ExplainPixelOutside,
     "Pixel (%1, %2) is outside the picture, whose x runs from 0 to 536 and y from 0 to 299.",
     "Piksel (%1, %2) je zunaj slike, kjer gre x od 0 do 536 in y od 0 do 299."},
    {Word::LowerConeOf, "lower cone", "spodnje piramide"},
    {Word::UpperConeOf, "upper cone", "zgornje piramide"},
    {Word::OnLeftFace, "left face", "na levi ploskvi"},
    {Word::OnFrontFace, "front face", "na sprednji ploskvi"},
    {Word::OnRightFace, "right face", "na desni ploskvi"},
    {Word::NotASolid, "not one of hsv, hls and rgb", "ni hsv, hls ali rgb"},
    {Word::NotDegrees, "not a number of degrees", "ni \u0161tevilo stopinj"},
    {Word::NotAnElevation, "not a number of degrees from \u221290 to 90", "ni \u0161tevilo stopinj od \u221290 do 90"},
    {Word::NotACut, "not a level above 0 and at most 1", "ni raven nad 0 in najve\u010D 1"},
    {Word::AddressValueLeftAside,
     "The address's %1=\u201C%2\u201D was left aside: %3; the usual view is shown instead.",
     "Vrednost %1=\u201E%2\u201C v naslovu je bila izpu\u0161\u010Dena: %3; namesto nje je prikazan obi\u010Dajni pogled."},
    {Word::AddressValueTwice,
     "The address gives %1 more than once; the last is used.",
     "Naslov podaja %1 ve\u010Dkrat; uporabljena je zadnja vrednost."},
    {Word::AddressCutLeavesNothing,
     "The address's cut=\u201C%1\u201D was left aside: it leaves nothing of this view in sight, where the smallest cut that "
     "leaves a pixel of it is %2; the solid is shown uncut instead.",
     "Vrednost cut=\u201E%1\u201C v naslovu je bila izpu\u0161\u010Dena: od tega pogleda ne pusti vidnega ni\u010Desar, "
     "najmanj\u0161i rez, ki pusti vsaj en piksel, pa je %2; namesto tega je telo prikazano nerezano."},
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
