#pragma once

#include <cstdint>
#include <vector>

#include "render/surface.h"

namespace render {

// A surface in plain memory, white when made: for the web page, the tests
// and anything else that draws without a window. Copies are deep.
class PixelBuffer final : public Surface {
public:
    PixelBuffer(int width, int height);
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);

    // Every pixel, row by row, as 0xFFRRGGBB words.
    const std::vector<std::uint32_t>& Words() const { return words_; }
    // Every pixel as the bytes R, G, B, 255, row by row: what a browser's
    // canvas takes. out holds Width() * Height() * 4 bytes.
    void CopyRgba(std::uint8_t* out) const;

private:
    std::vector<std::uint32_t> words_;
};

}  // namespace render
