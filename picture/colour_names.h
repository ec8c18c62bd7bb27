#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace picture {

// An 8-bit RGB colour as a user names it.
struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    bool operator==(const Rgb&) const = default;
};

// The colour a CSS colour keyword names ("orange", "teal", "RebeccaPurple":
// letters in either case), or nothing.
std::optional<Rgb> ColourByName(std::string_view name);
// How many names there are.
std::size_t ColourNameCount();

}  // namespace picture
