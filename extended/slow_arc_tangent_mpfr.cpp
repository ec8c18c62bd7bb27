#include "slow_arc_tangent.h"

// <cstdint> first: mpfr.h declares its uintmax_t functions only after it.
#include <cstdint>

#include <gmp.h>
#include <mpfr.h>

namespace extended {

namespace {

using Extended = SoftExtended;

constexpr int kBias = 16383;

void ToMpfr(mpfr_t out, Extended x) {
    const int field = x.SignExponent() & 0x7FFF;
    const long exponent = (field == 0 ? 1 : field) - kBias - 63;
    // uintmax_t holds the 64-bit significand everywhere; unsigned long does
    // not where long has 32 bits (wasm32, Windows).
    mpfr_set_uj_2exp(out, x.Significand(), exponent, MPFR_RNDN);  // exact at 64 bits
    if (x.IsNegative()) mpfr_neg(out, out, MPFR_RNDN);
}

// x must already be representable (64 bits, within the extended range).
Extended FromMpfr(const mpfr_t x) {
    if (mpfr_zero_p(x)) return Extended::FromBits(mpfr_signbit(x) ? 0x8000 : 0, 0);
    mpz_t z;
    mpz_init(z);
    const long exponent = mpfr_get_z_2exp(z, x);  // x = z * 2^exponent, 2^63 <= |z| < 2^64
    const bool negative = mpz_sgn(z) < 0;
    mpz_abs(z, z);
    // Exported as one 64-bit word: mpz_get_ui would keep only the low 32
    // bits where long has 32.
    std::uint64_t sig = 0;
    mpz_export(&sig, nullptr, -1, sizeof sig, 0, 0, z);
    mpz_clear(z);
    const Extended magnitude = ScaleByPowerOfTwo(Extended::FromBits(kBias + 63, sig), static_cast<int>(exponent));
    return negative ? -magnitude : magnitude;
}

}  // namespace

// Correctly rounded, subnormals included, by MPFR.
Extended SlowAtan2(Extended y, Extended x) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    // The extended format's range in MPFR's terms (significands in [1/2, 1)):
    // the smallest subnormal is 2^-16445, the largest value below 2^16384.
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t my, mx, result;
    mpfr_inits2(64, my, mx, result, static_cast<mpfr_ptr>(nullptr));
    ToMpfr(my, y);
    ToMpfr(mx, x);
    int inexact = mpfr_atan2(result, my, mx, MPFR_RNDN);
    inexact = mpfr_check_range(result, inexact, MPFR_RNDN);
    mpfr_subnormalize(result, inexact, MPFR_RNDN);
    const Extended value = FromMpfr(result);
    mpfr_clears(my, mx, result, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return value;
}

}  // namespace extended
