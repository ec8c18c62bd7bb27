#pragma once

#include "app/command_line.h"

// Writes the worksheet the command asks for (its exercises from the seed,
// the pictures drawn by the window's own Draw for each face they need) to
// its PDF file. Returns the exit status: 0, or 1 after one line on stderr
// when the file cannot be written.
int WriteWorksheet(const CommandLine& command);
