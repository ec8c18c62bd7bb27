// The software format replays what the x87 computed (recorded on x86-64 by
// hsv_x87_vectors): the same bits on machines that have no x87 to compare
// with, such as WebAssembly and aarch64.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "extended/soft_extended.h"
#include "x87_operands.h"

namespace {

#include HSV_X87_VECTORS_FILE

using extended::SoftExtended;
using x87_operands::Hex;

constexpr const char* kNames[] = {"+", "-", "*", "/", "sqrt", "<", "==", "to double"};

TEST(RecordedX87, EveryRecordedResultAgain) {
    constexpr std::size_t kWords = sizeof kRecordedX87 / sizeof kRecordedX87[0];
    static_assert(kWords % 4 == 0);
    std::size_t counts[std::size(kNames)] = {};
    for (std::size_t k = 0; k < kWords; k += 4) {
        const std::uint64_t head = kRecordedX87[k];
        const std::uint64_t op = head & 0xFFFF;
        ASSERT_LT(op, std::size(kNames));
        const auto ase = static_cast<std::uint16_t>(head >> 16), bse = static_cast<std::uint16_t>(head >> 32),
                   rse = static_cast<std::uint16_t>(head >> 48);
        const SoftExtended a = SoftExtended::FromBits(ase, kRecordedX87[k + 1]);
        const SoftExtended b = SoftExtended::FromBits(bse, kRecordedX87[k + 2]);
        const std::uint64_t expected = kRecordedX87[k + 3];
        SoftExtended result;
        std::uint64_t value = 0;
        bool scalar = false;
        switch (op) {
        case 0: result = a + b; break;
        case 1: result = a - b; break;
        case 2: result = a * b; break;
        case 3: result = a / b; break;
        case 4: result = extended::Sqrt(a); break;
        case 5: value = a < b; scalar = true; break;
        case 6: value = a == b; scalar = true; break;
        default: {
            const auto converted = static_cast<double>(a);
            std::memcpy(&value, &converted, sizeof value);
            scalar = true;
        }
        }
        const std::string what = Hex(a) + " " + kNames[op] + " " + Hex(b);
        if (scalar) {
            ASSERT_EQ(value, expected) << what;
        } else {
            ASSERT_TRUE(result.SignExponent() == rse && result.Significand() == expected)
                << what << ": software " << Hex(result) << ", x87 " << Hex(SoftExtended::FromBits(rse, expected));
        }
        ++counts[op];
    }
    for (std::size_t op = 0; op < std::size(kNames); ++op) EXPECT_GT(counts[op], 2000u) << kNames[op];
}

}  // namespace
