#include "render/plan_view.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "colour/hsv.h"
#include "extended/extended.h"
#include "angles.h"  // private to the renderers

namespace render {

namespace {

using extended::Extended;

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
    const Extended jr = Extended(j) / 115;
    const Extended above = std::min((jr + 1) * 200, (1 - jr) * 200);
    const Extended below = std::max((-1 - jr) * 200, (jr - 1) * 200);
    return {std::max(static_cast<int>(extended::Floor(below)) + 1, -kRows),
            std::min(static_cast<int>(extended::Ceil(above)) - 1, kRows)};
}

// The angle of (j, i) in degrees, from -180 to 180; j is not 0.
Extended AngleAt(int i, int j) { return Degrees(extended::Atan2(Extended(i), Extended(j))); }

// The hue from that angle, or straight up or down on the vertical axis.
Extended HueOf(int i, int j, Extended angle) {
    Extended hue = j == 0 ? Extended(i >= 0 ? 90 : 270) : angle;
    if (hue < 0) hue += 360;
    return hue;
}

double SaturationAt(int i, int j) {
    return static_cast<double>(extended::Sqrt(Extended(j * j + i * i)) / 115);  // squares summed as integers
}

colour::TColor ColourOf(double hue, double saturation) {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
    colour::HsvToRgb(hue, saturation, 1, R, G, B);
    return colour::PackRgb(R, G, B);
}

// What a point shares with its mirror image across the horizontal axis:
// the arc tangent is odd in its first argument, bit for bit, so the angle of
// (j, -i) is the negated angle of (j, i), and the root depends on |i| alone.
// Both hues are kept as the conversion takes them.
struct Shared {
    double hueAbove;  // of (j, i)
    double hueBelow;  // of (j, -i)
    double saturation;
};

}  // namespace

void DrawPlanView(Surface& surface, int imageHeight) {
    const int cy = imageHeight / 2;  // truncates, as the layout's 305 / 2 = 152 wants
    std::array<Rows, 2 * kColumns + 1> inside;
    for (int j = -kColumns; j <= kColumns; ++j) inside[j + kColumns] = InsideRows(j);
    const auto reach = [&](int j) {  // the largest |i| inside column j
        const Rows rows = inside[j + kColumns];
        return std::max(rows.highest, -rows.lowest);
    };
    // Each distinct arc tangent and square root once, for the rows i >= 0,
    // before any pixel; the root depends on |j| too, and the rhombus is the
    // same for j and -j. Scratch for one Draw, filled afresh every time: kept
    // in static storage so that a Draw neither allocates nor faults in fresh
    // pages for it.
    static std::array<std::array<Shared, 2 * kColumns + 1>, kRows + 1> shared;
    for (int i = 0; i <= kRows; ++i)
        for (int j = 0; j <= kColumns; ++j) {
            if (i > reach(j)) continue;
            const double saturation = SaturationAt(i, j);
            const auto fill = [&](int column) {
                const Extended angle = column != 0 ? AngleAt(i, column) : Extended(0);
                shared[static_cast<std::size_t>(i)][static_cast<std::size_t>(column + kColumns)] = {
                    static_cast<double>(HueOf(i, column, angle)), static_cast<double>(HueOf(-i, column, -angle)), saturation};
            };
            fill(j);
            if (j != 0) fill(-j);
        }

    // Bottom row first, left to right: the order in which pixels are written.
    for (int i = -kRows; i <= kRows; ++i) {
        const auto& row = shared[static_cast<std::size_t>(i < 0 ? -i : i)];
        for (int j = -kColumns; j <= kColumns; ++j) {
            const Rows rows = inside[j + kColumns];
            if (i < rows.lowest || i > rows.highest) continue;
            const Shared& point = row[static_cast<std::size_t>(j + kColumns)];
            surface.SetPixel(j + kCentreX, cy - i, ColourOf(i < 0 ? point.hueBelow : point.hueAbove, point.saturation));
        }
    }
}

std::optional<PlanSample> PlanViewAt(int x, int y, int imageHeight) {
    const int j = x - kCentreX;
    const int i = imageHeight / 2 - y;
    if (j < -kColumns || j > kColumns) return std::nullopt;
    const Rows rows = InsideRows(j);
    if (i < rows.lowest || i > rows.highest) return std::nullopt;
    const auto hue = static_cast<double>(HueOf(i, j, j != 0 ? AngleAt(i, j) : Extended(0)));
    const double saturation = SaturationAt(i, j);
    return PlanSample{hue, saturation, 1, ColourOf(hue, saturation), i, j};
}

}  // namespace render
