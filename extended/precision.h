#pragma once

namespace extended {

// What could keep the extended arithmetic from being exact: nothing, when
// the x87 unit computes at 64-bit precision with rounding to nearest, as
// every colour in this program assumes; a lowered precision; or another
// rounding mode. The program says which in the reader's language before it
// refuses to run.
enum class ArithmeticFault { None, LoweredPrecision, OtherRounding };
ArithmeticFault ExtendedArithmeticFault();

}  // namespace extended
