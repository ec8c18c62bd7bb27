#pragma once

// Private to the picture's model: what it reads of text a user gives.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace picture {

// The text without the spaces at its ends.
inline std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Whether typed is the name (given in lower case), its letters in either case.
inline bool SameLetters(std::string_view typed, std::string_view name) {
    if (typed.size() != name.size()) return false;
    for (std::size_t k = 0; k < typed.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(typed[k])) != name[k]) return false;
    return true;
}

// The number in capital hexadecimal digits, at least `digits` of them.
inline std::string Hexadecimal(std::uint32_t number, int digits) {
    std::string text;
    for (; number != 0 || digits > 0; number >>= 4, --digits) text.insert(text.begin(), "0123456789ABCDEF"[number & 0xF]);
    return text;
}

}  // namespace picture
