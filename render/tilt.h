#pragma once

namespace render {

// The sine and cosine of an angle of -90 to 90 degrees (clamped there),
// from the same additions and multiplications on every machine: the C
// library's sin and cos differ between libraries in their last bit, and a
// solid's pixels must not. Exact at 0 and at +-90 (0 and 1), so that a view
// from straight above is straight.
struct SineCosine {
    double sine;
    double cosine;
};
SineCosine TiltSineCosine(double degrees);
// The same for any angle in degrees (NaN and the infinities as 0): turned
// exactly into 0 to 90 degrees, where the one above gives it, but for the
// sine of 30 and the cosine of 60 degrees, which are exactly 1/2.
SineCosine SineCosineOfDegrees(double degrees);

}  // namespace render
