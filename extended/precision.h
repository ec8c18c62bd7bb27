#pragma once

#include <string>

namespace extended {

// Empty when the x87 unit computes at 64-bit precision with rounding to
// nearest, as every colour in this program assumes; otherwise a sentence
// that says what is wrong, for the program to print before it refuses to run.
std::string ExtendedArithmeticProblem();

}  // namespace extended
