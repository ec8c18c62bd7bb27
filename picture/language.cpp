#include "picture/language.h"

#include <cctype>

namespace picture {

namespace {

// The tag's primary subtag, "sl" of "sl-SI" and of "sl_SI.UTF-8", in lower case.
bool IsPrimary(std::string_view tag, std::string_view primary) {
    if (tag.size() < primary.size()) return false;
    for (std::size_t k = 0; k < primary.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(tag[k])) != primary[k]) return false;
    return tag.size() == primary.size() || !std::isalpha(static_cast<unsigned char>(tag[primary.size()]));
}

}  // namespace

Language LanguageFromTags(std::string_view tags) {
    while (!tags.empty()) {
        const std::size_t end = tags.find_first_of(",:");
        std::string_view tag = tags.substr(0, end);
        while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.front()))) tag.remove_prefix(1);
        if (IsPrimary(tag, "sl")) return Language::Slovene;
        if (IsPrimary(tag, "en")) return Language::English;
        if (end == std::string_view::npos) break;
        tags.remove_prefix(end + 1);
    }
    return Language::English;
}

const char* LanguageTag(Language language) { return language == Language::Slovene ? "sl" : "en"; }

}  // namespace picture
