#pragma once

#include "app/command_line.h"

// Prints the steps by which the command's conversion, pixel or colour is
// computed, one numbered line each, in the reader's language. Returns the
// exit status: 0, or 1 after one line on stderr when standard output
// cannot take them.
int ExplainSteps(const CommandLine& command);
