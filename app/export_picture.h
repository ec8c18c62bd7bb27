#pragma once

#include "app/command_line.h"

// Draws the window's picture for the command's face without showing
// anything, as Draw does after that face's button, and writes it to the
// command's file ("-" is standard output): enlarged by its scale, or as a
// handout on its paper. Returns the exit status: 0, or 1 after one line on
// stderr when the picture cannot be written.
int ExportPicture(const CommandLine& command);
