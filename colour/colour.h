#pragma once

#include <cstdint>

namespace colour {

// A packed colour as the canvas takes it: red in bits 0-7, green in 8-15,
// blue in 16-23, bits 24-31 zero (0x00BBGGRR).
using TColor = std::uint32_t;

constexpr TColor PackRgb(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return TColor{R} + TColor{G} * 256 + TColor{B} * 65536;
}

constexpr std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

}  // namespace colour
