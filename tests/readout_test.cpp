// The readout's wording, for pixels whose arithmetic is known by hand.
#include <gtest/gtest.h>

#include "picture/readout.h"

namespace {

TEST(Readout, SaysWhatMadeThePixel) {
    struct Case {
        int x, y;
        std::int32_t face;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {120, 152, 30, "Tloris: H 90.00\u00B0, S 0.0000, V 1\nR 255, G 255, B 255 (#FFFFFF)",
         "the centre: hue 90 by definition, white"},
        {234, 152, 30, "Tloris: H 0.00\u00B0, S 0.9913, V 1\nR 255, G 2, B 2 (#FF0202)", "plan point (114, 0)"},
        {120, 60, 90, "Tloris: H 90.00\u00B0, S 0.8000, V 1\nR 152, G 255, B 50 (#98FF32)",
         "plan point (0, 92); the face does not matter"},
        {400, 152, 30,
         "Stranski ris: H 30.00\u00B0, L 0.5043, S 0.8696, lower cone, front face\nR 238, G 128, B 18 (#EE8012)",
         "level 58 of the lower cone, offset 0"},
        {400, 153, 30,
         "Stranski ris: H 30.00\u00B0, L 0.4957, S 0.8696, upper cone, front face\nR 236, G 126, B 16 (#EC7E10)",
         "level 58 of the upper cone, offset 0"},
        {457, 152, 30,
         "Stranski ris: H 59.68\u00B0, L 0.5043, S 1.0009, lower cone, front face\nR 255, G 253, B 2 (#FFFD02)",
         "written four times; the front face's write stays"},
        {343, 152, 30,
         "Stranski ris: H 358.37\u00B0, L 0.5043, S 0.9882, lower cone, left face\nR 253, G 3, B 10 (#FD030A)",
         "the left face's hue brought back into 0 to 360"},
        {0, 0, 30, "", "the white background"},
        {102, 25, 30, "", "inside the caption Tloris"},
        {235, 152, 30, "", "plan point (115, 0) is on the boundary"},
        {400, 210, 30, "", "level 0 paints nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(picture::ReadoutAt(c.x, c.y, 305, c.face, picture::Language::English), c.text) << c.why;
}

}  // namespace
