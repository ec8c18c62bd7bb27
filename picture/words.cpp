#include "picture/words.h"

#include <charconv>

namespace picture {

std::string Say(Word word, Language language, std::initializer_list<std::string_view> given) {
    const std::string_view pattern = Text(word, language);
    std::string said;
    said.reserve(pattern.size() + 32);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        if (pattern[k] == '%' && next >= '1' && next <= '9') {
            const std::size_t index = static_cast<std::size_t>(next - '1');
            if (index < given.size()) said += given.begin()[index];
            ++k;
        } else {
            said += pattern[k];
        }
    }
    return said;
}

// Correctly rounded, and whatever the C library's locale: the separator
// is the language's, not the environment's.
std::string Decimals(double value, int decimals, Language language) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string number(text, written.ptr);
    if (language == Language::Slovene)
        for (char& c : number)
            if (c == '.') c = ',';
    return number;
}

}  // namespace picture
