#pragma once

#include <QByteArray>
#include <QString>

#include "picture/faces.h"

// Draws the window's picture for face without showing anything, as Draw
// does after that face's button, and writes it to file in format ("-" is
// standard output). Returns the exit status: 0, or 1 after one line on
// stderr when the picture cannot be written.
int ExportPicture(const QString& file, const QByteArray& format, const picture::FaceChoice& face);
