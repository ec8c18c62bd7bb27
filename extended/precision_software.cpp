#include "extended/precision.h"

namespace extended {

// The software format rounds as it must whatever the hardware does.
std::string ExtendedArithmeticProblem() { return {}; }

}  // namespace extended
