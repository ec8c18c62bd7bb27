#include "extended/precision.h"

#include <cstdint>

namespace extended {

namespace {

std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

}  // namespace

ArithmeticFault ExtendedArithmeticFault() {
    const std::uint16_t word = X87ControlWord();
    const unsigned precision = (word >> 8) & 3u;  // 3: 64-bit significand
    const unsigned rounding = (word >> 10) & 3u;  // 0: to nearest, ties to even
    if (precision != 3u) return ArithmeticFault::LoweredPrecision;
    if (rounding != 0u) return ArithmeticFault::OtherRounding;
    return ArithmeticFault::None;
}

}  // namespace extended
