#include "picture/numbers.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <cstdint>

#include "extended/extended.h"
#include <string>

namespace picture {

std::optional<double> DecimalNumber(std::string_view text) {
    std::string plain(text);
    std::size_t k = 0, digits = 0;
    const auto digitsFrom = [&] {
        std::size_t count = 0;
        for (; k < plain.size() && std::isdigit(static_cast<unsigned char>(plain[k])); ++k) ++count;
        return count;
    };
    if (k < plain.size() && (plain[k] == '+' || plain[k] == '-')) ++k;
    digits += digitsFrom();
    if (k < plain.size() && (plain[k] == '.' || plain[k] == ',')) {
        plain[k++] = '.';
        digits += digitsFrom();
    }
    if (digits == 0) return std::nullopt;
    if (k < plain.size() && (plain[k] == 'e' || plain[k] == 'E')) {
        ++k;
        if (k < plain.size() && (plain[k] == '+' || plain[k] == '-')) ++k;
        if (digitsFrom() == 0) return std::nullopt;
    }
    if (k != plain.size()) return std::nullopt;
    const double value = DecimalValue(plain);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Correctly rounded where the digits and the power of ten are exact
// doubles (up to 2^53 and 10^22: one IEEE operation then rounds once);
// otherwise through the extended real (its range passes 10^4900): with
// up to 19 digits and powers to 10^27 the value is rounded once there and
// once to a double, which only a value within 2^-11 of a step of halfway
// between two doubles can turn; beyond, a few more roundings. No C library: its reader
// is the locale's, and on the web it would bring a 128-bit arithmetic of
// its own.
double DecimalValue(std::string_view digits) {
    std::size_t k = 0;
    const bool negative = k < digits.size() && digits[k] == '-';
    if (k < digits.size() && (digits[k] == '-' || digits[k] == '+')) ++k;
    std::uint64_t mantissa = 0;
    int kept = 0, exponent = 0;
    const auto digit = [&](char c, bool afterPoint) {
        if (mantissa == 0 && c == '0') {
            if (afterPoint) --exponent;
            return;
        }
        if (kept < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            ++kept;
            if (afterPoint) --exponent;
        } else if (!afterPoint) {
            ++exponent;  // a digit beyond the 19 kept: its place counts, its value is too small to
        }
    };
    for (; k < digits.size() && std::isdigit(static_cast<unsigned char>(digits[k])); ++k) digit(digits[k], false);
    if (k < digits.size() && (digits[k] == '.' || digits[k] == ',')) {
        for (++k; k < digits.size() && std::isdigit(static_cast<unsigned char>(digits[k])); ++k) digit(digits[k], true);
    }
    if (k < digits.size() && (digits[k] == 'e' || digits[k] == 'E')) {
        ++k;
        const bool down = k < digits.size() && digits[k] == '-';
        if (k < digits.size() && (digits[k] == '-' || digits[k] == '+')) ++k;
        long written = 0;
        for (; k < digits.size() && std::isdigit(static_cast<unsigned char>(digits[k])); ++k)
            written = std::min(written * 10 + (digits[k] - '0'), 100000L);
        exponent += static_cast<int>(down ? -written : written);
    }
    const double sign = negative ? -1 : 1;
    if (mantissa == 0) return std::copysign(0.0, sign);
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissa < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
        const auto m = static_cast<double>(mantissa);
        return sign * (exponent >= 0 ? m * kExact[exponent] : m / kExact[-exponent]);
    }
    if (exponent > 5000) return sign * HUGE_VAL;
    if (exponent < -5000) return std::copysign(0.0, sign);
    // 10^|exponent|: exact up to 10^27 (5^27 still fits the 64-bit
    // significand), beyond that by squaring, each step rounded once.
    const int size = exponent < 0 ? -exponent : exponent;
    extended::Extended power = 1;
    for (int n = 0; n < std::min(size, 27); ++n) power = power * 10;
    if (size > 27) {
        power = 1;
        extended::Extended base = 10;
        for (int n = size; n > 0; n >>= 1, base = base * base)
            if (n & 1) power = power * base;
    }
    // The 64-bit mantissa exactly (in two halves, as the conversion takes
    // signed integers), then one rounding by the power.
    const extended::Extended whole = extended::Extended(static_cast<long long>(mantissa >> 1)) * 2 +
                                     extended::Extended(static_cast<long long>(mantissa & 1));
    const extended::Extended value = exponent >= 0 ? whole * power : whole / power;
    return sign * static_cast<double>(value);
}

}  // namespace picture
