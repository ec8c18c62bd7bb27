#include "extended/decimal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace extended {

namespace {

// A whole number in base 10^9, the lowest limb first: enough to write any
// extended real exactly, which takes at most a few thousand digits.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kBase = 1000000000;

void Multiply(Limbs& number, std::uint32_t factor) {  // factor below 2^32 / 4
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
    }
    while (carry != 0) {
        number.push_back(static_cast<std::uint32_t>(carry % kBase));
        carry /= kBase;
    }
}

void MultiplyByPower(Limbs& number, std::uint32_t base, std::uint32_t chunk, int chunkPower, int power) {
    for (; power >= chunkPower; power -= chunkPower) Multiply(number, chunk);
    for (; power > 0; --power) Multiply(number, base);
}

std::string DigitsOf(const Limbs& number) {
    std::string digits = std::to_string(number.back());
    for (auto limb = number.rbegin() + 1; limb != number.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return digits;
}

// digits * 10^exponent, rounded to `significant` digits, ties to even.
void Round(std::string& digits, int& exponent, int significant) {
    if (static_cast<int>(digits.size()) <= significant) return;
    const std::size_t kept = static_cast<std::size_t>(significant);
    const char first = digits[kept];
    const bool restZero = std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(kept) + 1, digits.end(), [](char c) { return c == '0'; });
    const bool up = first > '5' || (first == '5' && (!restZero || (digits[kept - 1] - '0') % 2 == 1));
    exponent += static_cast<int>(digits.size() - kept);
    digits.resize(kept);
    if (!up) return;
    std::size_t k = kept;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    } else {
        ++digits[k - 1];
    }
}

// x's exact value as digits * 10^exponent, and the name of a value that
// writes the same at any precision (NaN and the infinities without digits,
// the zeros with "0").
struct Expansion {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    const char* name = nullptr;
};

Expansion ExpansionOf(Extended x) {
    const std::uint16_t signExponent = SignExponentOf(x);
    const std::uint64_t significand = SignificandOf(x);
    Expansion expansion;
    expansion.negative = (signExponent & 0x8000u) != 0;
    const int biased = signExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        expansion.name = significand << 1 != 0 ? "NaN" : expansion.negative ? "-inf" : "inf";
        return expansion;
    }
    if (significand == 0) {
        expansion.name = expansion.negative ? "-0" : "0";
        expansion.digits = "0";
        return expansion;
    }
    // x = significand * 2^power; a subnormal's exponent is that of the smallest normal.
    const int power = std::max(biased, 1) - 16383 - 63;
    Limbs number{static_cast<std::uint32_t>(significand % kBase), static_cast<std::uint32_t>(significand / kBase % kBase),
                 static_cast<std::uint32_t>(significand / kBase / kBase)};
    while (number.size() > 1 && number.back() == 0) number.pop_back();
    // significand * 2^-k = significand * 5^k / 10^k.
    if (power >= 0) {
        MultiplyByPower(number, 2, 1u << 29, 29, power);
    } else {
        MultiplyByPower(number, 5, 244140625, 12, -power);  // 5^12
        expansion.exponent = power;
    }
    expansion.digits = DigitsOf(number);
    return expansion;
}

// digits * 10^exponent in positional notation, exponent at most 0 giving
// -exponent decimals.
std::string Positional(bool negative, const std::string& digits, int exponent) {
    std::string text = negative ? "-" : "";
    const int length = static_cast<int>(digits.size());
    if (exponent >= 0) return text + digits + std::string(static_cast<std::size_t>(exponent), '0');
    const int whole = length + exponent;  // digits before the point
    if (whole > 0) return text + digits.substr(0, static_cast<std::size_t>(whole)) + "." + digits.substr(static_cast<std::size_t>(whole));
    return text + "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
}

}  // namespace

std::string ExactDecimal(Extended x, int significant) {
    Expansion expansion = ExpansionOf(x);
    if (expansion.name) return expansion.name;
    std::string& digits = expansion.digits;
    Round(digits, expansion.exponent, std::max(significant, 1));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++expansion.exponent;
    }
    return Positional(expansion.negative, digits, expansion.exponent);
}

std::string FixedDecimal(Extended x, int decimals) {
    decimals = std::max(decimals, 0);
    Expansion expansion = ExpansionOf(x);
    if (expansion.digits.empty()) return expansion.name;  // NaN, an infinity
    std::string& digits = expansion.digits;
    // Leading zeros, so that the last place kept is among the digits.
    const int places = static_cast<int>(digits.size()) + expansion.exponent + decimals;
    if (places < 1) digits.insert(0, static_cast<std::size_t>(1 - places), '0');
    Round(digits, expansion.exponent, static_cast<int>(digits.size()) + expansion.exponent + decimals);
    // Exactly `decimals` places after the point.
    if (expansion.exponent > -decimals) {
        digits.append(static_cast<std::size_t>(expansion.exponent + decimals), '0');
        expansion.exponent = -decimals;
    }
    std::string text = Positional(expansion.negative, digits, expansion.exponent);
    // Positional notation without the zeros in front of the whole part's first digit.
    const std::size_t first = expansion.negative ? 1 : 0;
    while (text.size() > first + 1 && text[first] == '0' && text[first + 1] != '.') text.erase(first, 1);
    return text;
}

}  // namespace extended
