#pragma once

#include <string_view>

namespace picture {

// The languages the program's words come in. A reader of any other
// language gets English.
enum class Language { English, Slovene };

// The first of a reader's languages that the program has words for, from a
// list as a browser gives it ("sl-SI,en;q=0.8") or as the environment does
// ("sl_SI.UTF-8", "sl:en"); English when none is.
Language LanguageFromTags(std::string_view tags);

// The language's tag as a web page and a catalogue file name use it: "en", "sl".
const char* LanguageTag(Language language);

}  // namespace picture
