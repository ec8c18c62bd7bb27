// The portable arc tangent's constants are written into the source, so that
// builds without MPFR (the web edition) have them too. Each must be what
// MPFR gives at 160 bits, split into a double-double, and the extended
// constants MPFR's correctly rounded 64-bit values. On a mismatch the test
// prints the table as it should read.
#include <cstdint>

#include <gtest/gtest.h>
#include <gmp.h>
#include <mpfr.h>

#include <cstdio>
#include <string>

#include "extended/arc_tangent_table.h"

namespace {

namespace table = extended::arc_tangent_table;

struct Mpfr {
    Mpfr() { mpfr_init2(value, 160); }
    ~Mpfr() { mpfr_clear(value); }
    mpfr_t value;
};

table::DoubleDouble Split(const mpfr_t x) {
    Mpfr rest;
    const double hi = mpfr_get_d(x, MPFR_RNDN);
    mpfr_sub_d(rest.value, x, hi, MPFR_RNDN);
    return {hi, mpfr_get_d(rest.value, MPFR_RNDN)};
}

// x rounded to 64 bits, as the extended format's fields (x normal, positive).
table::ExtendedBits Round64(const mpfr_t x) {
    mpfr_t rounded;
    mpfr_init2(rounded, 64);
    mpfr_set(rounded, x, MPFR_RNDN);
    mpz_t z;
    mpz_init(z);
    const long e = mpfr_get_z_2exp(z, rounded);  // rounded = z 2^e, 2^63 <= z < 2^64
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, z);
    mpz_clear(z);
    mpfr_clear(rounded);
    return {static_cast<std::uint16_t>(e + 63 + 16383), significand};
}

struct Expected {
    table::DoubleDouble atanOfStep[table::kSteps + 1];
    table::DoubleDouble minusThird, fifth, halfPi, pi;
    table::ExtendedBits pi64, halfPi64, quarterPi64, threeQuarterPi64;
};

Expected FromMpfr() {
    Expected e{};
    Mpfr v, pi;
    for (int k = 0; k <= table::kSteps; ++k) {
        mpfr_set_si(v.value, k, MPFR_RNDN);
        mpfr_div_si(v.value, v.value, table::kSteps, MPFR_RNDN);
        mpfr_atan(v.value, v.value, MPFR_RNDN);
        e.atanOfStep[k] = Split(v.value);
    }
    mpfr_set_si(v.value, -1, MPFR_RNDN);
    mpfr_div_si(v.value, v.value, 3, MPFR_RNDN);
    e.minusThird = Split(v.value);
    mpfr_set_si(v.value, 1, MPFR_RNDN);
    mpfr_div_si(v.value, v.value, 5, MPFR_RNDN);
    e.fifth = Split(v.value);
    mpfr_const_pi(pi.value, MPFR_RNDN);
    e.pi = Split(pi.value);
    e.pi64 = Round64(pi.value);
    mpfr_div_2ui(v.value, pi.value, 1, MPFR_RNDN);
    e.halfPi = Split(v.value);
    e.halfPi64 = Round64(v.value);
    mpfr_div_2ui(v.value, pi.value, 2, MPFR_RNDN);
    e.quarterPi64 = Round64(v.value);
    mpfr_mul_ui(v.value, v.value, 3, MPFR_RNDN);
    e.threeQuarterPi64 = Round64(v.value);
    return e;
}

std::string Text(table::DoubleDouble d) {
    char text[96];
    std::snprintf(text, sizeof text, "{%a, %a}", d.hi, d.lo);
    return text;
}

std::string Text(table::ExtendedBits b) {
    char text[64];
    std::snprintf(text, sizeof text, "{0x%04X, 0x%016llXu}", b.signExponent, static_cast<unsigned long long>(b.significand));
    return text;
}

std::string TableText(const Expected& e) {
    std::string text = "inline constexpr DoubleDouble kAtanOfStep[kSteps + 1] = {\n";
    for (const table::DoubleDouble& d : e.atanOfStep) text += "    " + Text(d) + ",\n";
    text += "};\n";
    text += "inline constexpr DoubleDouble kMinusThird = " + Text(e.minusThird) + ";\n";
    text += "inline constexpr DoubleDouble kFifth = " + Text(e.fifth) + ";\n";
    text += "inline constexpr DoubleDouble kHalfPi = " + Text(e.halfPi) + ";\n";
    text += "inline constexpr DoubleDouble kPi = " + Text(e.pi) + ";\n";
    text += "inline constexpr ExtendedBits kPi64 = " + Text(e.pi64) + ";\n";
    text += "inline constexpr ExtendedBits kHalfPi64 = " + Text(e.halfPi64) + ";\n";
    text += "inline constexpr ExtendedBits kQuarterPi64 = " + Text(e.quarterPi64) + ";\n";
    text += "inline constexpr ExtendedBits kThreeQuarterPi64 = " + Text(e.threeQuarterPi64) + ";\n";
    return text;
}

bool Same(table::DoubleDouble a, table::DoubleDouble b) { return a.hi == b.hi && a.lo == b.lo; }
bool Same(table::ExtendedBits a, table::ExtendedBits b) {
    return a.signExponent == b.signExponent && a.significand == b.significand;
}

TEST(ArcTangentTable, HoldsMpfrsValues) {
    const Expected e = FromMpfr();
    bool same = Same(e.minusThird, table::kMinusThird) && Same(e.fifth, table::kFifth) &&
                Same(e.halfPi, table::kHalfPi) && Same(e.pi, table::kPi) && Same(e.pi64, table::kPi64) &&
                Same(e.halfPi64, table::kHalfPi64) && Same(e.quarterPi64, table::kQuarterPi64) &&
                Same(e.threeQuarterPi64, table::kThreeQuarterPi64);
    for (int k = 0; k <= table::kSteps; ++k) same = same && Same(e.atanOfStep[k], table::kAtanOfStep[k]);
    EXPECT_TRUE(same) << "extended/arc_tangent_table.h should read:\n" << TableText(e);
}

}  // namespace
