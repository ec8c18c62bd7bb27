#pragma once

#include <cstddef>
#include <cstdint>

#include "colour/colour.h"

namespace render {

// What the renderers draw on: a rectangle of pixels, origin at the top
// left, that they can set and read one at a time. The pixels live in memory
// that the owner attaches, one 32-bit word per pixel holding 0xFFRRGGBB
// (opaque, red in bits 16-23), rows stride words apart. A write is a
// bounds check and one store; before the first write since the owner last
// rearmed the surface, it tells the owner, once, so that the owner can ask
// to be shown again. Nothing here paints or allocates.
class Surface {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes outside the surface are ignored, as on any device context.
    void SetPixel(int x, int y, colour::TColor colour) {
        if (!Contains(x, y)) return;
        if (!writing_) BeginWriting();
        words_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = ToWord(colour);
    }
    // The Colour at (x, y); outside the surface, 0xFFFFFFFF (no colour).
    colour::TColor Pixel(int x, int y) {
        BeforeReading();
        if (!Contains(x, y)) return 0xFFFFFFFFu;
        return FromWord(words_[static_cast<std::ptrdiff_t>(y) * stride_ + x]);
    }

    static constexpr std::uint32_t ToWord(colour::TColor c) {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    static constexpr colour::TColor FromWord(std::uint32_t word) {
        return ((word >> 16) & 0xFFu) | (word & 0xFF00u) | ((word & 0xFFu) << 16);
    }

protected:
    Surface() = default;
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;
    virtual ~Surface() = default;

    // The memory to draw on; nothing (a null pointer) for an empty surface.
    void Attach(std::uint32_t* words, std::ptrdiff_t stride, int width, int height) {
        words_ = width > 0 && height > 0 ? words : nullptr;
        stride_ = words_ != nullptr ? stride : 0;
        width_ = words_ != nullptr ? width : 0;
        height_ = words_ != nullptr ? height : 0;
    }
    // The next write calls BeginWriting again.
    void Rearm() { writing_ = false; }
    bool Writing() const { return writing_; }

    // Before the first write since the last Rearm: an owner that overrides
    // this calls it too.
    virtual void BeginWriting() { writing_ = true; }
    // Before every read, for an owner that keeps drawing pending.
    virtual void BeforeReading() {}

private:
    bool Contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    std::uint32_t* words_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool writing_ = false;
};

}  // namespace render
