#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

#include "picture/colour_names.h"
#include "picture/exercises.h"
#include "picture/faces.h"
#include "picture/worked_steps.h"
#include "render/solid.h"

// What the program was asked to do.
struct CommandLine {
    enum class Action { Run, Export, Explain, Worksheet, Help, Version };
    Action action = Action::Run;
    // For Export:
    QString file;                                                  // "-" is standard output
    QByteArray format = "PNG";                                     // from the file's suffix; "PDF" for a handout
    const picture::FaceChoice* face = &picture::kFaceChoices[0];
    int scale = 1;                                                 // each picture pixel a scale x scale block
    QPageSize::PageSizeId paper = QPageSize::A4;                   // a handout's page
    std::optional<render::SolidView> solid;                        // a solid instead of the window's picture
    bool labels = false;                                           // its labels drawn over it
    std::optional<picture::Rgb> colour;                            // a colour found, marked on the picture
    QString colourAsTyped;
    // For Explain (with face too):
    std::optional<picture::ExplainRequest> explain;
    // For Worksheet (with file and paper too): how many, the seed, the kinds and diagrams.
    picture::ExerciseDraw exercises;
};

// The view of a solid that --solid gives without the other view options:
// oblique, from a little above, the face of hues 0 to 60 turned towards
// the viewer.
inline constexpr double kDefaultAzimuth = 20;
inline constexpr double kDefaultElevation = 30;

// The largest --scale: 16 makes 8592 x 4800, larger than any screen or
// projector a slide is shown on.
inline constexpr int kLargestScale = 16;

// Reads the arguments (the program name first). On a mistake, returns the
// sentence that says what is wrong.
std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments);

// The text that --help prints.
QString Usage();
