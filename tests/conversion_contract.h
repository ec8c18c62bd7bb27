#pragma once

// The documented contract of the colour conversions, as checks that hold for
// any input. Shared by the randomised test and the fuzz target; each check
// returns an empty string when it holds and a description otherwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "colour/hls.h"
#include "colour/hsv.h"
#include "hue.h"
#include "long_double_bridge.h"

namespace contract {

// The channel byte as documented: the low 8 bits of Trunc(x * 255), NaN as 0,
// values beyond the 64-bit range saturated. Written with the compiler's own
// conversion, independently of the library's fast path.
inline int Byte(long double x) {
    const long double y = x * 255;
    if (std::isnan(y)) return 0;
    if (y >= 0x1p63L) return 0xFF;
    if (y <= -0x1p63L) return 0x00;
    return static_cast<int>(static_cast<std::uint64_t>(static_cast<std::int64_t>(y)) & 0xFF);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    int max() const { return std::max({r, g, b}); }
    int min() const { return std::min({r, g, b}); }
};

inline Rgb Hsv(double H, double S, double V) {
    std::uint8_t R, G, B;
    colour::HsvToRgb(H, S, V, R, G, B);
    return {R, G, B};
}

inline Rgb Hls(double H, double L, double S) {
    colour::TColor c;
    colour::HlsToRgb(H, L, S, c);
    if (c > 0xFFFFFF) return {-1, -1, -1};  // bits 24-31 must stay 0
    return {colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)};
}

inline double HueOf(const Rgb& c) { return testing_hue::HueOf(c.r, c.g, c.b); }
using testing_hue::AngularDistance;

inline std::string Describe(const char* what, double a, double b, double c) {
    std::ostringstream out;
    out.precision(17);
    out << what << " for (" << a << ", " << b << ", " << c << ")";
    return out.str();
}

inline double WrappedHue(double H) {
    double w = std::fmod(H, 360.0);
    if (w < 0) w += 360;
    return w < 360 ? w : 0;
}

inline std::string CheckHsv(double H, double S, double V) {
    const Rgb c = Hsv(H, S, V);
    if (!std::isfinite(H) && !(c == Hsv(0, S, V))) return Describe("a non-finite hue differs from hue 0", H, S, V);
    if (std::isfinite(H) && !(H >= 0 && H < 360) && !(c == Hsv(WrappedHue(H), S, V)))
        return Describe("a hue outside 0..360 differs from the same hue modulo 360", H, S, V);
    if (S == 0 && !(c == Rgb{Byte(V), Byte(V), Byte(V)}))
        return Describe("no saturation is not grey Byte(V)", H, S, V);
    // In the hexcone, the largest channel is V and the smallest (1 - S) * V.
    if (S >= 0 && S <= 1 && V >= 0 && V <= 1 && std::isfinite(H)) {
        if (c.max() != Byte(V)) return Describe("the largest channel is not V", H, S, V);
        // (1 - S) * V at extended precision, whatever long double is here.
        if (c.min() != Byte(testing_bridge::ToLongDouble((1 - extended::Extended(S)) * V)))
            return Describe("the smallest channel is not (1 - S) * V", H, S, V);
        // Where the channels spread far enough, they show the hue asked for.
        if (S >= 0.5 && V >= 0.5 && AngularDistance(HueOf(c), WrappedHue(H)) > 3)
            return Describe("the colour does not show the hue", H, S, V);
    }
    return {};
}

inline std::string CheckHlsValue(long double m1, long double m2, long double hue) {
    using testing_bridge::ToExtended;
    const long double v = testing_bridge::ToLongDouble(colour::HlsValue(ToExtended(m1), ToExtended(m2), ToExtended(hue)));
    const double a = static_cast<double>(m1), b = static_cast<double>(m2), h = static_cast<double>(hue);
    if (std::isnan(hue) || hue == std::numeric_limits<long double>::infinity()) {
        if (!(v == m1 || (std::isnan(v) && std::isnan(m1)))) return Describe("a NaN or +inf hue does not give m1", a, b, h);
        return {};
    }
    if (std::isfinite(m1) && std::isfinite(m2) && hue >= -360 && hue <= 720) {
        const long double lo = std::min(m1, m2), hi = std::max(m1, m2);
        const long double slack = (std::fabs(m1) + std::fabs(m2)) * 0x1p-60L;
        if (std::isfinite(slack) && !(v >= lo - slack && v <= hi + slack))
            return Describe("the channel lies outside m1..m2", a, b, h);
    }
    return {};
}

inline std::string CheckHls(double H, double L, double S) {
    const Rgb c = Hls(H, L, S);
    if (c.r < 0) return Describe("bits 24-31 of the Colour are not 0", H, L, S);
    if (S == 0 && !(c == Rgb{Byte(L), Byte(L), Byte(L)})) return Describe("no saturation is not grey Byte(L)", H, L, S);
    if (std::isnan(H) && !(c.r == c.g && c.g == c.b)) return Describe("a NaN hue is not grey m1", H, L, S);
    // In the double hexcone the channels span m1..m2 around L, with
    // m1 + m2 = 2L and m2 - m1 = 2 S min(L, 1 - L); on 8 bits, within
    // the truncation of each end.
    if (H >= 0 && H < 360 && L >= 0 && L <= 1 && S >= 0 && S <= 1) {
        const long double sum = c.max() + c.min();
        const long double spread = c.max() - c.min();
        const long double width = 2 * 255 * static_cast<long double>(S) * std::min<long double>(L, 1 - static_cast<long double>(L));
        if (std::fabs(sum - 2 * 255 * static_cast<long double>(L)) > 2)
            return Describe("the channels are not centred on L", H, L, S);
        if (std::fabs(spread - width) > 2) return Describe("the channels do not span 2 S min(L, 1 - L)", H, L, S);
        if (S >= 0.5 && L >= 0.25 && L <= 0.75 && AngularDistance(HueOf(c), H) > 3)
            return Describe("the colour does not show the hue", H, L, S);
    }
    return {};
}

}  // namespace contract
