#pragma once

// Helpers for tests that render onto in-memory surfaces.

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "colour/colour.h"
#include "gui/t_bitmap.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace testing_surface {

constexpr int kWidth = 537;
constexpr int kHeight = 300;
constexpr int kImageHeight = 305;

inline TBitmap Filled(colour::TColor fill) {
    TBitmap bitmap;
    bitmap.SetWidth(kWidth);
    bitmap.SetHeight(kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) bitmap.Canvas().SetPixel(x, y, fill);
    return bitmap;
}

// The pixels a drawing writes: drawn over two different fills, a written
// pixel ends the same on both and an untouched one keeps its fill.
struct Painted {
    std::vector<bool> mask = std::vector<bool>(kWidth * kHeight);
    int count = 0;
    bool at(int x, int y) const { return mask[y * kWidth + x]; }
};

inline Painted PaintedBy(const std::function<void(TCanvas&)>& draw) {
    TBitmap black = Filled(0x000000);
    TBitmap odd = Filled(0x5A3C81);
    draw(black.Canvas());
    draw(odd.Canvas());
    Painted painted;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool written = black.Canvas().Pixel(x, y) == odd.Canvas().Pixel(x, y);
            painted.mask[y * kWidth + x] = written;
            painted.count += written;
        }
    }
    return painted;
}

// The smallest box around the painted pixels.
struct Bounds {
    int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
};

inline Bounds BoundsOf(const Painted& painted) {
    Bounds b;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (painted.at(x, y)) {
                b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
            }
    return b;
}

// What the window's surface should hold: the captions, and after a Draw
// both diagrams for the given face, rendered on a bitmap of its own.
inline QImage ExpectedSurface(bool drawn, std::int32_t face) {
    TBitmap bitmap;
    bitmap.SetWidth(kWidth);
    bitmap.SetHeight(kHeight);
    bitmap.Canvas().TextOut(100, 20, "Tloris");
    bitmap.Canvas().TextOut(375, 20, "Stranski ris");
    if (drawn) {
        render::DrawPlanView(bitmap.Canvas(), kImageHeight);
        render::DrawSideView(bitmap.Canvas(), face);
    }
    return bitmap.Image();
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb At(TBitmap& bitmap, int x, int y) {
    const colour::TColor c = bitmap.Canvas().Pixel(x, y);
    return {colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace testing_surface
