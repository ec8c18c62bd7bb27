#include "tilt.h"

#include <cmath>
#include <initializer_list>

namespace render {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Taylor series to the 17th power, for 0 <= x <= pi / 4, where its first
// term left out is below 2^-60: the error is that of the roundings alone.
double Sine(double x) {
    const double x2 = x * x;
    double sum = 1.0 / 355687428096000.0;  // 1 / 17!
    for (const double k : {-1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0, -1.0 / 5040.0,
                           1.0 / 120.0, -1.0 / 6.0, 1.0})
        sum = sum * x2 + k;
    return sum * x;
}
double Cosine(double x) {
    const double x2 = x * x;
    double sum = -1.0 / 6402373705728000.0;  // -1 / 18!
    for (const double k : {1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0,
                           1.0 / 40320.0, -1.0 / 720.0, 1.0 / 24.0, -0.5, 1.0})
        sum = sum * x2 + k;
    return sum;
}

}  // namespace

SineCosine TiltSineCosine(double degrees) {
    const double clamped = std::isnan(degrees) ? 0 : std::fmin(90.0, std::fmax(-90.0, degrees));
    const double a = std::fabs(clamped);
    SineCosine result;
    if (a <= 45) {
        const double x = a * kRadiansPerDegree;
        result = {Sine(x), Cosine(x)};
    } else {
        const double x = (90 - a) * kRadiansPerDegree;  // exact: a lies within a factor 2 of 90
        result = {Cosine(x), Sine(x)};
    }
    if (clamped < 0) result.sine = -result.sine;
    return result;
}

SineCosine SineCosineOfDegrees(double degrees) {
    double a = std::isfinite(degrees) ? std::fmod(degrees, 360.0) : 0;  // exact
    if (a < 0) a += 360;  // exact but for the tiniest, which round to 360, the same angle
    const int quarter = static_cast<int>(a / 90) % 4;
    const double within = a - 90 * quarter;  // exact: 0 <= a - 90 q < 90
    // A half where it is one: the hexagon's corners lie at multiples of 60
    // degrees, where a product with it can be a tie to round.
    SineCosine r = TiltSineCosine(within);
    if (within == 30) r.sine = 0.5;
    if (within == 60) r.cosine = 0.5;
    switch (quarter) {
    case 1: return {r.cosine, -r.sine};
    case 2: return {-r.sine, -r.cosine};
    case 3: return {-r.cosine, r.sine};
    default: return r;
    }
}

}  // namespace render
