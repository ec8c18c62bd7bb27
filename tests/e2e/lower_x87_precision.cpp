// Preloaded into the program, lowers the x87 precision control to 53 bits
// before main runs, as some runtimes and plug-ins do, so that a test can
// see the program notice it and refuse to draw.
#include <cstdint>

namespace {

[[gnu::constructor]] void LowerPrecision() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    word = static_cast<std::uint16_t>((word & ~0x0300u) | 0x0200u);
    __asm__ volatile("fldcw %0" : : "m"(word));
}

}  // namespace
