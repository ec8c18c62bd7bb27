#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "picture/language.h"

namespace picture {

// Every sentence and phrase the core says, by what it says; each has its
// text in every language in the catalogue. %1 to %9 stand for what the
// sentence is given.
enum class Word {
    PlanReadout,             // Tloris: H %1°, S %2, V %3
    ColourReadout,           // R %1, G %2, B %3 (#%4)
    SideReadout,             // Stranski ris: H %1°, L %2, S %3, %4, %5
    LowerCone,
    UpperCone,
    LeftFace,
    FrontFace,
    RightFace,
    NothingDrawn,
    Background,              // at x %1, y %2
    LineSeparator,           // how a voice joins a readout's lines
    DiagramsDescription,
    FacesMRYG,
    FacesRYGC,
    FacesYGCB,
    FacesGCBM,
    FacesCBMR,
    FacesBMRY,
    FaceButtonDescription,   // %1 the faces, %2 Chosen or NotChosen
    CurrentChoice,
    NotChosen,
    IndicatorName,           // %1 the face
    IndicatorDescription,    // %1 the faces, %2 Chosen or NotChosen
    Chosen,
    FaceChosen,              // %1 the face
    Drawn,                   // %1 the face
    PrintedFaceLine,         // %1 the face, %2 the faces
    NoColour,
    AtPixel,                 // %1 x, %2 y
    PlanPlace,               // %1 H, %2 S, %3 V, %4 AtPixel
    HexconeApex,
    HexconeAxis,
    HexconeTopCentre,
    HexconeTopEdge,
    HexconeTopFace,          // %1 S
    HexconeSideFace,
    HexconeInside,           // %1 S
    PlanPaintsIt,
    PlanAtFullValue,
    PlanBeyondTheHexagon,
    PlanCornerNotPainted,
    PlanDarkerToo,
    SidePlace,               // %1 H, %2 L, %3 S
    DoubleBottomTip,
    DoubleTopTip,
    DoubleAxis,
    DoubleSurface,
    DoubleInside,            // %1 S
    SideTipsNotPainted,
    SideFarSide,             // %1 the face button
    SideDrawsIt,             // %1 AtPixel, %2 the cone (LowerConeOf), %3 the face (OnFrontFace ...), %4 SideWithItsS, SideBeforeTheAxis or SideDrawnS
    SideWithItsS,
    SideBeforeTheAxis,
    SideDrawnS,              // %1 the S painted there
    ExplainPlanView,
    ExplainSideView,
    ExplainDraw,
    ExplainFaces,
    ExplainIndicators,
    SolidHexcone,
    SolidDoubleHexcone,
    SolidCube,
    SolidView,               // %1 the solid, %2 the azimuth, %3 the elevation, %4 the cut or nothing, %5 the section or nothing
    ElevationAbove,          // %1 degrees
    ElevationBelow,          // %1 degrees
    ElevationLevel,
    ElevationTop,
    ElevationBottom,
    CutAtValue,              // %1 the level
    CutAtLightness,          // %1 the level
    CutAtGrey,               // %1 the level
    HueSectionAlong,         // %1 and %2 the hues
    SolidReadoutHexcone,     // %1 H, %2 S, %3 V, %4 the part
    SolidReadoutDouble,      // %1 H, %2 L, %3 S, %4 the part
    SolidReadoutCube,        // %1 R, %2 G, %3 B from 0 to 1, %4 the part
    PartTopFace,
    PartSideFace,
    PartLowerSurface,
    PartUpperSurface,
    PartCubeFace,
    PartLevelCut,
    PartHueSection,
    FoundOnTheSolid,         // %1 AtPixel
    FoundInsideTheSolid,
    FoundOnTheFarSide,
    FoundEdgeOn,
    FoundCutAway,
    DegreesOne,              // %1 the number: 1 (Slovene: 1, 101, ...)
    DegreesTwo,              // Slovene: 2, 102, ...
    DegreesFew,              // Slovene: 3, 4, 103, 104, ...
    DegreesOther,            // every other number
    PointedOnTheSolid,       // %1 AtPixel
    PointedHidden,
    SolidKeys,
    HandoutTitle,
    HandoutNotes,
    HandoutLegend,
    HandoutLabels,
    StepHsvInputs,           // %1 H, %2 S, %3 V
    StepHsvGrey,             // %1 V
    StepHsvSector,           // %1 h, %2 i, %3 f
    StepHsvP,                // %1 p
    StepHsvQ,                // %1 q
    StepHsvT,                // %1 t
    StepHsvRow,              // %1 the sector, %2 to %4 what R, G and B take
    StepChannel,             // %1 the channel's letter, %2 its real, %3 times 255, %4 its byte
    StepResult,              // %1 ColourWords
    StepHlsInputs,           // %1 H, %2 L, %3 S
    StepHlsDarkM2,           // %1 m2
    StepHlsLightM2,          // %1 m2
    StepHlsM1,               // %1 m1
    StepHlsGrey,             // %1 L
    StepHlsHue,              // %1 the channel's letter, %2 its hue's form, %3 its value
    StepHlsHueLess,          // %1 the channel, %2 the form, %3 its value, %4 reduced
    StepHlsHueMore,          // %1 the channel, %2 the form, %3 its value, %4 reduced
    StepHlsRising,           // %1 the hue, %2 the value
    StepHlsHigh,             // %1 the hue, %2 the value
    StepHlsFalling,          // %1 the hue, %2 the value
    StepHlsLow,              // %1 the hue, %2 the value
    StepPlanPixel,           // %1 x, %2 y, %3 j, %4 i
    StepPlanHueAngle,        // %1 H
    StepPlanHueTurned,       // %1 H
    StepPlanHueAxis,         // %1 H
    StepPlanSaturation,      // %1 j j + i i, %2 S
    StepSidePixel,           // %1 x, %2 y, %3 the face, %4 the cone, %5 the face button, %6 l, %7 j
    StepSideDepth,           // %1 r
    StepSideHueFront,        // %1 FrontFaceHue, %2 H
    StepSideHueRight,        // %1 FrontFaceHue, %2 H
    StepSideHueRightTurned,  // %1 FrontFaceHue, %2 H
    StepSideHueLeft,         // %1 FrontFaceHue, %2 H
    StepSideHueLeftTurned,   // %1 FrontFaceHue, %2 H
    StepSideLower,           // %1 L, %2 j j + r r, %3 S
    StepSideUpper,           // %1 L, %2 j j + r r, %3 S
    StepPixelPainted,        // %1 x, %2 y, %3 ColourWords
    StepPixelNotPainted,     // %1 x, %2 y
    StepColourGiven,         // %1 as typed, %2 ColourWords, %3 to %5 R, G, B
    StepColourSpread,        // %1 max, %2 min, %3 the spread
    StepHueFromRed,          // %1 H, %2 and %3 the two other channels, %4 the spread
    StepHueFromGreen,        // %1 H, %2 and %3 the two other channels, %4 the spread
    StepHueFromBlue,         // %1 H, %2 and %3 the two other channels, %4 the spread
    StepHueTurned,           // %1 H
    StepHueGrey,
    StepHsvBack,             // %1 S, %2 V
    StepHsvBackBlack,
    StepHlsBackDark,         // %1 L, %2 S
    StepHlsBackLight,        // %1 L, %2 S
    StepHlsBackGrey,         // %1 L
    StepForwardHsv,
    StepForwardHls,
    StepRoundTripSame,       // %1 ColourWords
    StepRoundTripOff,        // %1 where it lands, %2 the colour
    StepPlanDraws,           // %1 x, %2 y, %3 ColourWords
    StepPlanDrawsNothing,    // %1 x, %2 y
    StepSideDraws,           // %1 the face button, %2 x, %3 y, %4 ColourWords
    StepSideDrawsFarSide,    // %1 the face button, %2 the button that brings it round
    StepSideDrawsTip,        // %1 the face button
    ExplainTitle,
    ExplainNotAForm,         // %1 what was given
    ExplainNeedsThree,
    ExplainHueRange,         // %1 what was given
    ExplainFractionRange,    // %1 the coordinate's letter, %2 what was given
    ExplainPixelNumbers,
    ExplainPixelOutside,     // %1 x, %2 y
    LowerConeOf,             // a cone as a face's, in a sentence: "spodnje piramide"
    UpperConeOf,
    OnLeftFace,              // where on a face, in a sentence: "na levi ploskvi"
    OnFrontFace,
    OnRightFace,
    NotASolid,               // why a view's value is refused
    NotDegrees,
    NotAnElevation,
    NotACut,
    AddressValueLeftAside,   // %1 the key, %2 the value, %3 why
    AddressValueTwice,       // %1 the key
    AddressCutLeavesNothing, // %1 the value, %2 the smallest cut that shows a pixel
    ExerciseLocatePlan,      // %1 the colour as given
    ExerciseLocateSide,      // %1 the colour, %2 the front face
    ExerciseIdentifyPlan,    // %1, %2 the pixel
    ExerciseIdentifySide,    // %1, %2 the pixel, %3 the front face
    ExerciseConvertHsv,      // %1 the colour
    ExerciseConvertHls,      // %1 the colour
    ExercisePlaceRight,      // %1 colour, %2 %3 its pixel, %4 distance, %5 %6 the answer
    ExercisePlaceWrong,      // as ExercisePlaceRight
    ExerciseColourRight,     // %1 the pixel's colour, %2 the answer's, %3 the largest difference, %4 its channel
    ExerciseColourWrong,     // as ExerciseColourRight
    ExerciseNumbersRight,    // %1 the colour, %2 the model, %3 its coordinates, %4 the answer
    ExerciseNumbersWrong,    // as ExerciseNumbersRight
    ExerciseGreyAnyHue,
    ExerciseHsvValues,       // %1 H, %2 S, %3 V
    ExerciseHlsValues,       // %1 H, %2 L, %3 S
    ExerciseNumbersHsv,
    ExerciseNumbersHls,
    ExerciseProgress,        // %1 the number, %2 how many
    ExerciseSummary,         // %1 right, %2 how many
    ExerciseUnknownKind,     // %1 the value
    ExerciseBadCount,        // %1 the value
    ExerciseBadSeed,         // %1 the value
    ExerciseBadKinds,        // %1 the value
    ExerciseBadDiagram,      // %1 the value
    ExerciseBadFace,         // %1 the value
    ExerciseBadModel,        // %1 the value
    ExerciseBadPixel,        // %1 the value
    ExerciseBadColour,       // %1 the value, %2 what is taken
    ExerciseNotInPlan,       // %1 the colour
    ExerciseNotInSide,       // %1 the colour
    ExerciseLocatePlanOnPaper,// %1 the colour
    ExerciseLocateSideOnPaper,// %1 the colour, %2 the front face
    ExerciseIdentifyPlanOnPaper,// %1, %2 the pixel
    ExerciseIdentifySideOnPaper,// %1, %2 the pixel, %3 the front face
    ExerciseKeyPlace,        // %1, %2 the pixel
    WorksheetTitle,
    WorksheetOnThePage,      // %1 the set's link
    WorksheetAnswer,
    WorksheetKey,
    ExerciseLocateSolid,     // %1 the colour, %2 the view
    ExerciseLocateSolidOnPaper,// %1 the colour, %2 the view
    ExerciseBadView,         // %1 the key, %2 the value, %3 why
    ExerciseNotInSolidView,  // %1 the colour, %2 where it is
    HandoutFoundColour,      // %1 the colour as typed, %2 as #RRGGBB
    HandoutFoundHex,         // %1 the colour as #RRGGBB
    CutBelowValue,           // %1 the level
    CutBelowLightness,       // %1 the level
    CutBelowGrey,            // %1 the level
    NotACutBelow,
    SlabIsEmpty,             // %1 the cut from below, %2 the cut from above
    SolidsShowTitle,
    SolidsShowHexcone,
    SolidsShowDoubleHexcone,
    SolidsShowCube,
    SolidsShowEdge,
    SolidHandoutTitle,
    SolidViewCube,           // %1 the cube, %2 its turn, %3 the elevation, %4 the cuts, %5 the section
    LabelWhite,
    LabelBlack,
    LabelTip,                // %1 white or black, %2 its level
    LabelValue,              // V %1
    LabelLightness,          // L %1
    LabelGrey,               // the cube's grey level %1
    LabelDegrees,            // %1°
    CubeCornerLetters,       // the cube's corners, black, red, green, yellow, blue, magenta, cyan, white, a space between
    CubeToHexconeTitle,
    CubeToHexconeSide,       // the stages of From the cube to the hexcone
    CubeToHexconeDiagonal,
    CubeToHexconeBeside,
    SolidBeside,             // %1 the solid beside the first
    PointedOnTheSecond,      // %1 AtPixel: the colour under the pointer on the first solid, on the second
    PointedHiddenOnTheSecond,
    PointedOnTheFirst,       // %1 AtPixel: the colour under the pointer on the second solid, on the first
    PointedHiddenOnTheFirst,
    Count
};

// The word's text in the language: a pattern where it takes something.
std::string_view Text(Word word, Language language);

// The word's pattern with %1, %2, ... replaced by what it is given.
std::string Say(Word word, Language language, std::initializer_list<std::string_view> given = {});

// A number with this many decimals as the language writes it: a decimal
// point in English, a decimal comma in Slovene.
std::string Decimals(double value, int decimals, Language language);
// The value to `digits` significant digits (nearest, ties to even), without
// trailing zeros: 0.0039, 0.5.
std::string Significant(double value, int digits, Language language);
// A level of a cut: two decimals, or two significant digits where two
// decimals would round it to 0, and as many as keep it below 1 near 1
// (0.0039, 0.996).
std::string LevelWords(double level, Language language);

// A whole number of degrees in words, in the form the language gives that
// number: "1 degree", "30 degrees"; in Slovene "1 stopinja", "2 stopinji",
// "3 stopinje", "30 stopinj".
std::string DegreesWords(long degrees, Language language);

// A value of V as the readout writes it: 1 for full value (the plan view's
// own), four decimals below.
std::string ValueDecimals(double value, Language language);

}  // namespace picture
