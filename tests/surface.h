#pragma once

// Helpers for tests that render onto in-memory surfaces.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "colour/colour.h"
#include "render/pixel_buffer.h"
#include "render/plan_view.h"
#include "render/side_view.h"

namespace testing_surface {

constexpr int kWidth = 537;
constexpr int kHeight = 300;
constexpr int kImageHeight = 305;

inline render::PixelBuffer Filled(colour::TColor fill) {
    render::PixelBuffer buffer(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) buffer.SetPixel(x, y, fill);
    return buffer;
}

// The pixels a drawing writes: drawn over two different fills, a written
// pixel ends the same on both and an untouched one keeps its fill.
struct Painted {
    std::vector<bool> mask = std::vector<bool>(kWidth * kHeight);
    int count = 0;
    bool at(int x, int y) const { return mask[y * kWidth + x]; }
};

inline Painted PaintedBy(const std::function<void(render::Surface&)>& draw) {
    render::PixelBuffer black = Filled(0x000000);
    render::PixelBuffer odd = Filled(0x5A3C81);
    draw(black);
    draw(odd);
    Painted painted;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool written = black.Pixel(x, y) == odd.Pixel(x, y);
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

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb At(render::Surface& surface, int x, int y) {
    const colour::TColor c = surface.Pixel(x, y);
    return {colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace testing_surface
