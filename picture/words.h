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
    OutsideTheHexagon,       // %1 DarkerToo or FullStop
    DarkerToo,
    FullStop,
    DarkerThanTheTop,
    PaintedThere,
    SidePlace,               // %1 H, %2 L, %3 S
    AtBottomTip,
    AtTopTip,
    OnTheFarSide,            // %1 the face button
    SidePoint,               // %1 AtPixel, %2 the cone, %3 the face
    GreyOnTheAxis,
    OnTheFace,
    FaceThereHas,            // %1 S
    InsideTheSolid,          // %1 FaceThereHas
    OutsideTheSolid,         // %1 FaceThereHas
    ExplainPlanView,         // what the diagrams show, for a reader who asks
    ExplainSideView,
    ExplainDraw,
    ExplainFaces,
    ExplainIndicators,
    Count
};

// The word's text in the language: a pattern where it takes something.
std::string_view Text(Word word, Language language);

// The word's pattern with %1, %2, ... replaced by what it is given.
std::string Say(Word word, Language language, std::initializer_list<std::string_view> given = {});

// A number with this many decimals as the language writes it: a decimal
// point in English, a decimal comma in Slovene.
std::string Decimals(double value, int decimals, Language language);

// A value of V as the readout writes it: 1 for full value (the plan view's
// own), four decimals below.
std::string ValueDecimals(double value, Language language);

}  // namespace picture
