#include <gtest/gtest.h>

#include <cstdint>

#include "extended/precision.h"

namespace {

TEST(ExtendedArithmetic, ReadyAtStartUp) { EXPECT_EQ(extended::ExtendedArithmeticFault(), extended::ArithmeticFault::None); }

#if !defined(HSV_EXTENDED_PORTABLE)  // the x87 control word matters to the native path alone

std::uint16_t ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

// Something in the process (a plug-in, a library's start-up code) could
// lower the x87 precision or change its rounding; the program must notice.
TEST(ExtendedArithmetic, NoticesAChangedControlWord) {
    struct Case {
        std::uint16_t clear, set;
        extended::ArithmeticFault expected;
    };
    using extended::ArithmeticFault;
    const Case cases[] = {
        {0x0300, 0x0200, ArithmeticFault::LoweredPrecision},  // 53-bit significand, as some runtimes set it
        {0x0300, 0x0000, ArithmeticFault::LoweredPrecision},  // 24-bit significand
        {0x0C00, 0x0C00, ArithmeticFault::OtherRounding},     // toward zero
        {0x0C00, 0x0400, ArithmeticFault::OtherRounding},     // downward
    };
    const std::uint16_t original = ControlWord();
    for (const Case& c : cases) {
        SetControlWord(static_cast<std::uint16_t>((original & ~c.clear) | c.set));
        const ArithmeticFault fault = extended::ExtendedArithmeticFault();
        SetControlWord(original);
        EXPECT_EQ(fault, c.expected) << std::hex << c.set;
    }
    EXPECT_EQ(extended::ExtendedArithmeticFault(), ArithmeticFault::None);
}

#endif

}  // namespace
