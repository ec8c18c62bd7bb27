#pragma once

#include <QString>
#include <QStringList>

#include <variant>

#include "ui/faces.h"

// What the program was asked to do.
struct CommandLine {
    enum class Action { Run, Export, Help, Version };
    Action action = Action::Run;
    QString file;                                 // for Export
    const FaceChoice* face = &kFaceChoices[0];    // for Export
};

// Reads the arguments (the program name first). On a mistake, returns the
// sentence that says what is wrong.
std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments);

// The text that --help prints.
QString Usage();
