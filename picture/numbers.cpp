#include "picture/numbers.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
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

double DecimalValue(std::string_view digits) {
    // The stream's classic locale reads with a point, correctly rounded.
    // Out of range it fails, leaving the largest value of the sign for an
    // overflow and 0 (or, in some libraries, the nearest subnormal) for an
    // underflow.
    std::istringstream in{std::string(digits)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!in.fail()) return value;
    if (std::fabs(value) == std::numeric_limits<double>::max()) return negative ? -HUGE_VAL : HUGE_VAL;
    return value != 0 ? value : std::copysign(0.0, negative ? -1.0 : 1.0);
}

}  // namespace picture
