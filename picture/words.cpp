#include "picture/words.h"

#include <cstdio>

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

// Correctly rounded, as the C library prints; the separator is the
// language's, whatever the C library's locale makes it (a desktop program
// runs in the user's).
std::string Decimals(double value, int decimals, Language language) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (length <= 0 || length >= static_cast<int>(sizeof text)) return {};
    std::string number(text, static_cast<std::size_t>(length));
    if (decimals <= 0) return number;
    // The whole part's sign and digits, then the separator, then the decimals.
    std::size_t whole = number[0] == '-' ? 1 : 0;
    while (whole < number.size() && number[whole] >= '0' && number[whole] <= '9') ++whole;
    const std::size_t fraction = number.size() - static_cast<std::size_t>(decimals);
    if (fraction < whole) return number;
    return number.substr(0, whole) + (language == Language::Slovene ? "," : ".") + number.substr(fraction);
}

std::string DegreesWords(long degrees, Language language) {
    const long size = degrees < 0 ? -degrees : degrees;
    // English has one form for 1 and one for the rest; Slovene chooses by the last two digits.
    const long last = language == Language::Slovene ? size % 100 : size == 1 ? 1 : 0;
    const Word form = last == 1 ? Word::DegreesOne : last == 2 ? Word::DegreesTwo : last == 3 || last == 4 ? Word::DegreesFew
                                                                                                          : Word::DegreesOther;
    return Say(form, language, {std::to_string(degrees)});
}

std::string ValueDecimals(double value, Language language) { return value == 1 ? "1" : Decimals(value, 4, language); }

}  // namespace picture
