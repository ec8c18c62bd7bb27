/*
 * Fills the catalogue's patterns with values and writes numbers as each language does. A number is
 * first made with a decimal point, and only then is the point turned into a comma for Slovene.
 * Levels and degrees choose a precision or a grammatical form and leave the writing itself to the
 * general functions.
 */
#include "picture/words.h"

#include "extended/decimal.h"

namespace picture {

std::string Say(Word word, Language language, std::initializer_list<std::string_view> given) {
    const std::string_view pattern = Text(word, language);
    std::string said;
    said.reserve(pattern.size() + 32);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // The pattern is walked once and inserted text is not scanned again, so a %1 inside a
        // given value stays as it is. A placeholder with no value for it is dropped.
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

// Correctly rounded from the exact value, as C's "%.*f" writes it; the
// separator is the language's.
std::string Decimals(double value, int decimals, Language language) {
    std::string number = extended::FixedDecimal(value, decimals);
    const std::size_t point = number.find('.');
    if (point != std::string::npos && language == Language::Slovene) number[point] = ',';
    return number;
}

std::string Significant(double value, int digits, Language language) {
    std::string number = extended::ExactDecimal(value, digits);
    const std::size_t point = number.find('.');
    if (point != std::string::npos && language == Language::Slovene) number[point] = ',';
    return number;
}

std::string LevelWords(double level, Language language) {
    if (level > 0 && level < 0.005) return Significant(level, 2, language);
    // Near 1, as many decimals as keep it below 1.
    int decimals = 2;
    // For 0.996 the gap to 1 is 0.004, under 0.005 but not under 0.0005, so one decimal is added;
    // two would give 1.00. The limit of 17 ends the loop for levels closest to 1.
    for (double unit = 0.005; level < 1 && 1 - level < unit && decimals < 17; unit /= 10) ++decimals;
    return Decimals(level, decimals, language);
}

std::string DegreesWords(long degrees, Language language) {
    const long size = degrees < 0 ? -degrees : degrees;
    // English has one form for 1 and one for the rest; Slovene chooses by the last two digits.
    const long last = language == Language::Slovene ? size % 100 : size == 1 ? 1 : 0;
    // Only Slovene reaches the forms for two and few.
    const Word form = last == 1 ? Word::DegreesOne : last == 2 ? Word::DegreesTwo : last == 3 || last == 4 ? Word::DegreesFew
                                                                                                          : Word::DegreesOther;
    return Say(form, language, {std::to_string(degrees)});
}

std::string ValueDecimals(double value, Language language) { return value == 1 ? "1" : Decimals(value, 4, language); }

}  // namespace picture
