#include "picture/css_colour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// One CSS number with its unit, the whole token: 50, -1.5e2, .5, 30deg, 40%,
// or none (which CSS reads as zero). The point is always '.', whatever the
// C library's locale.
std::optional<Value> ValueOf(std::string_view token) {
    if (token == "none") return Value{};
    std::size_t k = 0;
    double sign = 1;
    if (k < token.size() && (token[k] == '+' || token[k] == '-')) sign = token[k++] == '-' ? -1 : 1;
    double number = 0;
    int digits = 0;
    for (; k < token.size() && std::isdigit(static_cast<unsigned char>(token[k])); ++k, ++digits) number = number * 10 + (token[k] - '0');
    if (k < token.size() && token[k] == '.') {
        double scale = 0.1;
        for (++k; k < token.size() && std::isdigit(static_cast<unsigned char>(token[k])); ++k, ++digits, scale /= 10)
            number += (token[k] - '0') * scale;
    }
    if (digits == 0) return std::nullopt;
    if (k + 1 < token.size() && (token[k] == 'e' || token[k] == 'E') &&
        (std::isdigit(static_cast<unsigned char>(token[k + 1])) ||
         (k + 2 < token.size() && (token[k + 1] == '+' || token[k + 1] == '-') && std::isdigit(static_cast<unsigned char>(token[k + 2]))))) {
        ++k;
        int exponentSign = 1;
        if (token[k] == '+' || token[k] == '-') exponentSign = token[k++] == '-' ? -1 : 1;
        int exponent = 0;
        for (; k < token.size() && std::isdigit(static_cast<unsigned char>(token[k])); ++k) exponent = std::min(exponent * 10 + (token[k] - '0'), 400);
        // Powers of ten by steps: a channel needs no more, and the page's core no pow().
        for (int k = 0; k < exponent && number != 0 && std::isfinite(number); ++k) number = exponentSign > 0 ? number * 10 : number / 10;
    }
    const std::string_view unit = token.substr(k);
    Value value{sign * number, Unit::None};
    if (unit.empty()) return value;
    if (unit == "%") value.unit = Unit::Percent;
    else if (unit == "deg") value.unit = Unit::Degrees;
    else if (unit == "grad") value.unit = Unit::Gradians;
    else if (unit == "rad") value.unit = Unit::Radians;
    else if (unit == "turn") value.unit = Unit::Turns;
    else return std::nullopt;
    if (!std::isfinite(value.number)) return std::nullopt;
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
            if (token.empty() || token.find_first_of(" \t\n") != std::string_view::npos) return std::nullopt;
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

std::uint8_t Channel(double fraction) {
    return static_cast<std::uint8_t>(std::floor(std::clamp(fraction, 0.0, 1.0) * 255 + 0.5));
}

std::optional<double> Degrees(const Value& hue) {
    switch (hue.unit) {
    case Unit::None:
    case Unit::Degrees: return hue.number;
    case Unit::Gradians: return hue.number * 0.9;
    case Unit::Radians: return hue.number * 180 / kPi;
    case Unit::Turns: return hue.number * 360;
    case Unit::Percent: break;
    }
    return std::nullopt;
}

// A saturation, lightness, whiteness or blackness from 0 to 1: a
// percentage, or (where the form allows it) a number of percent.
std::optional<double> Fraction(const Value& value, bool numberAllowed) {
    if (value.unit == Unit::Percent || (value.unit == Unit::None && numberAllowed)) return std::clamp(value.number / 100, 0.0, 1.0);
    return std::nullopt;
}

// CSS's own conversion from hsl() to red, green and blue, each 0 to 1.
std::array<double, 3> HslChannels(double hue, double saturation, double lightness) {
    hue = std::fmod(hue, 360.0);
    if (hue < 0) hue += 360;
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
    const std::string name = Lowered(Trimmed(text.substr(0, open)));
    const std::string inside = Lowered(text.substr(open + 1, text.size() - open - 2));
    const std::optional<Arguments> arguments = ArgumentsOf(inside);
    if (!arguments) return std::nullopt;
    if (name == "rgb" || name == "rgba") return FromRgb(*arguments);
    if (name == "hsl" || name == "hsla") return FromHsl(*arguments);
    if (name == "hwb") return FromHwb(*arguments);
    return std::nullopt;
}

}  // namespace picture
