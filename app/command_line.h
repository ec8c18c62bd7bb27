#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>

#include "picture/faces.h"

// What the program was asked to do.
struct CommandLine {
    enum class Action { Run, Export, Help, Version };
    Action action = Action::Run;
    QString file;                                                  // for Export; "-" is standard output
    QByteArray format = "PNG";                                     // for Export, from the file's suffix
    const picture::FaceChoice* face = &picture::kFaceChoices[0];  // for Export
};

// Reads the arguments (the program name first). On a mistake, returns the
// sentence that says what is wrong.
std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments);

// The text that --help prints.
QString Usage();
