#include "render/plan_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "colour/hsv.h"
#include "render/angles.h"

namespace render {

namespace {

constexpr int kRows = 100;     // i runs from -100 to 100
constexpr int kColumns = 115;  // j runs from -115 to 115
constexpr int kCentreX = 120;  // fixed: it does not follow the control's width

// The rows of column j strictly inside the rhombus |j| / 115 + |i| / 200 < 1:
// i < (j / 115 + 1) * 200, i < (1 - j / 115) * 200, i > (-1 - j / 115) * 200
// and i > (j / 115 - 1) * 200, each bound formed at extended precision in
// exactly this shape, which decides the points on the boundary (they are
// not painted). For an integer i, i < b holds exactly when i <= ceil(b) - 1
// and i > b exactly when i >= floor(b) + 1, so one pair of integers per
// column stands for the four comparisons at every row.
struct Rows {
    int lowest;
    int highest;
};

Rows InsideRows(int j) {
    const long double jr = static_cast<long double>(j) / 115;
    const long double above = std::min((jr + 1) * 200, (1 - jr) * 200);
    const long double below = std::max((-1 - jr) * 200, (jr - 1) * 200);
    return {std::max(static_cast<int>(std::floor(below)) + 1, -kRows),
            std::min(static_cast<int>(std::ceil(above)) - 1, kRows)};
}

long double HueAt(int i, int j) {
    long double hue;
    if (j == 0)
        hue = i >= 0 ? 90 : 270;
    else
        hue = Degrees(std::atan2(static_cast<long double>(i), static_cast<long double>(j)));
    if (hue < 0) hue += 360;
    return hue;
}

long double SaturationAt(int i, int j) {
    return std::sqrt(static_cast<long double>(j * j + i * i)) / 115;  // squares summed as integers
}

colour::TColor ColourOf(double hue, double saturation) {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
    colour::HsvToRgb(hue, saturation, 1, R, G, B);
    return colour::PackRgb(R, G, B);
}

}  // namespace

void DrawPlanView(TCanvas& canvas, int imageHeight) {
    const int cy = imageHeight / 2;  // truncates, as the layout's 305 / 2 = 152 wants
    std::array<Rows, 2 * kColumns + 1> inside;
    for (int j = -kColumns; j <= kColumns; ++j) inside[j + kColumns] = InsideRows(j);
    // A row's arc tangents and square roots are taken together before its
    // pixels are converted: long-latency x87 instructions back to back
    // overlap far better than when each waits on the previous conversion.
    // The values and the order of the writes are the same.
    struct Point {
        int x;
        double hue;
        double saturation;
    };
    std::array<Point, 2 * kColumns + 1> row;
    // Bottom row first, left to right: the order in which pixels are written.
    for (int i = -kRows; i <= kRows; ++i) {
        std::size_t count = 0;
        for (int j = -kColumns; j <= kColumns; ++j) {
            const Rows rows = inside[j + kColumns];
            if (i < rows.lowest || i > rows.highest) continue;
            row[count++] = {j + kCentreX, static_cast<double>(HueAt(i, j)),
                            static_cast<double>(SaturationAt(i, j))};
        }
        for (std::size_t k = 0; k < count; ++k)
            canvas.SetPixel(row[k].x, cy - i, ColourOf(row[k].hue, row[k].saturation));
    }
}

std::optional<PlanSample> PlanViewAt(int x, int y, int imageHeight) {
    const int j = x - kCentreX;
    const int i = imageHeight / 2 - y;
    if (j < -kColumns || j > kColumns) return std::nullopt;
    const Rows rows = InsideRows(j);
    if (i < rows.lowest || i > rows.highest) return std::nullopt;
    const auto hue = static_cast<double>(HueAt(i, j));
    const auto saturation = static_cast<double>(SaturationAt(i, j));
    return PlanSample{hue, saturation, 1, ColourOf(hue, saturation)};
}

}  // namespace render
