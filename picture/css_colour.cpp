#include "picture/css_colour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "picture/numbers.h"
#include "text.h"  // private to the picture's model

namespace picture {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Unit { None, Percent, Degrees, Gradians, Radians, Turns };

struct Value {
    double number = 0;
    Unit unit = Unit::None;
};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// One CSS number with its unit, the whole token: 50, -1.5e2, .5, 30deg, 40%,
// or none (which CSS reads as zero). The point is always '.', whatever the
// C library's locale. The digits are read as a whole, correctly rounded; a
// number too large for a double is infinite, as CSS takes it (a hue then
// 0, anything else clamped).
std::optional<Value> ValueOf(std::string_view token) {
    if (token == "none") return Value{};
    std::size_t k = 0;
    const auto digits = [&] {
        const std::size_t start = k;
        while (k < token.size() && std::isdigit(static_cast<unsigned char>(token[k]))) ++k;
        return k - start;
    };
    if (k < token.size() && (token[k] == '+' || token[k] == '-')) ++k;
    std::size_t count = digits();
    if (k + 1 < token.size() && token[k] == '.' && std::isdigit(static_cast<unsigned char>(token[k + 1]))) {
        ++k;
        count += digits();
    }
    if (count == 0) return std::nullopt;
    const auto digitAt = [&](std::size_t at) { return at < token.size() && std::isdigit(static_cast<unsigned char>(token[at])); };
    if (k < token.size() && (token[k] == 'e' || token[k] == 'E') &&
        (digitAt(k + 1) || (k + 2 < token.size() && (token[k + 1] == '+' || token[k + 1] == '-') && digitAt(k + 2)))) {
        k += token[k + 1] == '+' || token[k + 1] == '-' ? 2 : 1;
        digits();
    }
    Value value{DecimalValue(token.substr(0, k)), Unit::None};
    const std::string_view unit = token.substr(k);
    if (unit.empty()) return value;
    if (unit == "%") value.unit = Unit::Percent;
    else if (unit == "deg") value.unit = Unit::Degrees;
    else if (unit == "grad") value.unit = Unit::Gradians;
    else if (unit == "rad") value.unit = Unit::Radians;
    else if (unit == "turn") value.unit = Unit::Turns;
    else return std::nullopt;
    return value;
}

// The arguments between the parentheses: three and an optional alpha,
// either apart by commas or by spaces with the alpha after a slash.
struct Arguments {
    std::array<Value, 3> values;
    bool commas = false;
};

std::optional<Arguments> ArgumentsOf(std::string_view inside) {
    std::vector<std::string_view> tokens;
    Arguments arguments;
    arguments.commas = inside.find(',') != std::string_view::npos;
    bool slash = false;
    if (arguments.commas) {
        if (inside.find('/') != std::string_view::npos) return std::nullopt;
        for (std::size_t start = 0;;) {
            const std::size_t comma = inside.find(',', start);
            const std::string_view token = Trimmed(inside.substr(start, comma - start));
            // CSS takes none in the space-separated form only.
            if (token.empty() || token.find_first_of(" \t\n") != std::string_view::npos || token == "none") return std::nullopt;
            tokens.push_back(token);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    } else {
        std::size_t k = 0;
        while (k < inside.size()) {
            if (std::isspace(static_cast<unsigned char>(inside[k]))) {
                ++k;
            } else if (inside[k] == '/') {
                if (slash || tokens.size() != 3) return std::nullopt;
                slash = true;
                ++k;
            } else {
                const std::size_t end = std::min(inside.find_first_of(" \t\n/", k), inside.size());
                tokens.push_back(inside.substr(k, end - k));
                k = end;
            }
        }
        if (slash && tokens.size() != 4) return std::nullopt;
        if (!slash && tokens.size() != 3) return std::nullopt;
    }
    if (tokens.size() != 3 && tokens.size() != 4) return std::nullopt;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const std::optional<Value> value = ValueOf(tokens[k]);
        if (!value) return std::nullopt;
        if (k < 3) {
            arguments.values[k] = *value;
        } else if (value->unit != Unit::None && value->unit != Unit::Percent) {
            return std::nullopt;  // an alpha is a number or a percentage
        }
    }
    return arguments;
}

// A channel from 0 to 1 to the nearest byte, a half up, as CSS rounds.
// The arithmetic before it is a double's, a few units in the last place
// off the exact value: one that close to a half is the half it stands
// for (hsl(2 100% 50%)'s green is exactly 8.5, which a double computes
// as 8.4999999999999716), so that the byte is the exact value's.
std::uint8_t Channel(double fraction) {
    const double scaled = std::clamp(fraction, 0.0, 1.0) * 255;
    const double below = std::floor(scaled);
    constexpr double kNearAHalf = 1e-9;
    const double rounded = std::fabs(scaled - below - 0.5) < kNearAHalf ? below + 1 : std::floor(scaled + 0.5);
    return static_cast<std::uint8_t>(rounded);
}

// The hue in degrees, of a turn: reduced by 360 exactly (fmod on the
// double's own value). One beyond a float's range, infinite included, is
// 0, as the browsers' style engines take it.
std::optional<double> Degrees(const Value& hue) {
    double degrees;
    switch (hue.unit) {
    case Unit::None:
    case Unit::Degrees: degrees = hue.number; break;
    case Unit::Gradians: degrees = hue.number * 0.9; break;
    case Unit::Radians: degrees = hue.number * 180 / kPi; break;
    case Unit::Turns: degrees = hue.number * 360; break;
    default: return std::nullopt;
    }
    if (!(std::fabs(degrees) <= std::numeric_limits<float>::max())) return 0.0;
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

// A saturation, lightness, whiteness or blackness from 0 to 1: a
// percentage, or (where the form allows it) a number of percent.
std::optional<double> Fraction(const Value& value, bool numberAllowed) {
    if (value.unit == Unit::Percent || (value.unit == Unit::None && numberAllowed)) return std::clamp(value.number / 100, 0.0, 1.0);
    return std::nullopt;
}

// CSS's own conversion from hsl() to red, green and blue, each 0 to 1.
std::array<double, 3> HslChannels(double hue, double saturation, double lightness) {
    const double a = saturation * std::min(lightness, 1 - lightness);
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

std::optional<Rgb> FromRgb(const Arguments& arguments) {
    const Unit first = arguments.values[0].unit;
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t k = 0; k < 3; ++k) {
        const Value& value = arguments.values[k];
        if (value.unit != Unit::None && value.unit != Unit::Percent) return std::nullopt;
        if (arguments.commas && value.unit != first) return std::nullopt;  // the old form takes one kind
        channels[k] = Channel(value.unit == Unit::Percent ? value.number / 100 : value.number / 255);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

std::optional<Rgb> FromHsl(const Arguments& arguments) {
    const std::optional<double> hue = Degrees(arguments.values[0]);
    const std::optional<double> saturation = Fraction(arguments.values[1], !arguments.commas);
    const std::optional<double> lightness = Fraction(arguments.values[2], !arguments.commas);
    if (!hue || !saturation || !lightness) return std::nullopt;
    const std::array<double, 3> rgb = HslChannels(*hue, *saturation, *lightness);
    return Rgb{Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2])};
}

std::optional<Rgb> FromHwb(const Arguments& arguments) {
    if (arguments.commas) return std::nullopt;  // hwb() has the space-separated form only
    const std::optional<double> hue = Degrees(arguments.values[0]);
    const std::optional<double> white = Fraction(arguments.values[1], true);
    const std::optional<double> black = Fraction(arguments.values[2], true);
    if (!hue || !white || !black) return std::nullopt;
    if (*white + *black >= 1) {
        const std::uint8_t grey = Channel(*white / (*white + *black));
        return Rgb{grey, grey, grey};
    }
    std::array<double, 3> rgb = HslChannels(*hue, 1, 0.5);
    for (double& c : rgb) c = c * (1 - *white - *black) + *white;
    return Rgb{Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2])};
}

}  // namespace

std::optional<Rgb> CssFunctionColour(std::string_view text) {
    text = Trimmed(text);
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || text.back() != ')') return std::nullopt;
    // The name touches its parenthesis: "rgb (" is no function to CSS.
    const std::string name = Lowered(text.substr(0, open));
    const std::string inside = Lowered(text.substr(open + 1, text.size() - open - 2));
    const std::optional<Arguments> arguments = ArgumentsOf(inside);
    if (!arguments) return std::nullopt;
    if (name == "rgb" || name == "rgba") return FromRgb(*arguments);
    if (name == "hsl" || name == "hsla") return FromHsl(*arguments);
    if (name == "hwb") return FromHwb(*arguments);
    return std::nullopt;
}

}  // namespace picture
