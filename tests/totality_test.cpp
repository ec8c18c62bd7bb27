#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "conversion_contract.h"

namespace {

// Doubles from the whole range: specials, subnormals, huge and negative
// values, raw bit patterns, and the callers' ranges densely.
// Any 64 bits as a double (NaNs with payloads included).
double AnyBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : random_(seed) {}

    double Next(double low, double high) {
        switch (random_() % 8) {
            case 0: return kSpecials[random_() % std::size(kSpecials)];
            case 1: return AnyBits(random_());
            case 2: return std::ldexp(Unit() * 2 - 1, static_cast<int>(random_() % 2100) - 1075);
            default: return low + (high - low) * Unit();
        }
    }

private:
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    static inline const double kSpecials[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 60, 120, 180, 240, 300, 360, -360, 720,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::nextafter(360.0, 0.0), std::nextafter(0.0, -1.0), std::nextafter(1.0, 2.0)};
    std::mt19937_64 random_;
};

constexpr std::uint64_t kSeed = 0x15C0105;
constexpr int kCalls = 1'000'000;

TEST(Totality, ConversionsKeepTheirContractEverywhere) {
    Inputs inputs(kSeed);
    for (int k = 0; k < kCalls; ++k) {
        const double a = inputs.Next(-30, 390);
        const double b = inputs.Next(-0.1, 1.1);
        const double c = inputs.Next(-0.1, 1.1);
        std::string problem = contract::CheckHsv(a, b, c);
        if (problem.empty()) problem = contract::CheckHls(a, b, c);
        if (problem.empty()) problem = contract::CheckHlsValue(b, c, static_cast<long double>(a) + 120);
        ASSERT_TRUE(problem.empty()) << problem << " (seed " << kSeed << ", call " << k << ")";
    }
}

}  // namespace
