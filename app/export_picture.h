#pragma once

#include <QString>

#include "ui/faces.h"

// Draws the window's picture for face without showing anything, as Draw
// does after that face's button, and writes it to file as PNG. Returns the
// exit status: 0, or 1 after one line on stderr when file cannot be written.
int ExportPicture(const QString& file, const FaceChoice& face);
