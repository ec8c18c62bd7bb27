#include "extended/precision.h"

namespace extended {

// The software format rounds as it must whatever the hardware does.
ArithmeticFault ExtendedArithmeticFault() { return ArithmeticFault::None; }

}  // namespace extended
