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

std::string ExtendedArithmeticProblem() {
    const std::uint16_t word = X87ControlWord();
    const unsigned precision = (word >> 8) & 3u;  // 3: 64-bit significand
    const unsigned rounding = (word >> 10) & 3u;  // 0: to nearest, ties to even
    if (precision != 3u)
        return "the x87 precision control is not set to 64 bits (something in the "
               "process lowered it), so extended arithmetic would round too early";
    if (rounding != 0u)
        return "the x87 rounding mode is not round-to-nearest, so every rounding "
               "of the colour arithmetic would go the wrong way";
    return {};
}

}  // namespace extended
