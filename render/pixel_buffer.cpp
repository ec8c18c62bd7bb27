#include "render/pixel_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace render {

PixelBuffer::PixelBuffer(int width, int height)
    : words_(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)), 0xFFFFFFFFu) {
    Attach(words_.data(), width, width, height);
}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : Surface(other), words_(other.words_) {
    Attach(words_.data(), other.Width(), other.Width(), other.Height());
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    if (this != &other) {
        words_ = other.words_;
        Attach(words_.data(), other.Width(), other.Width(), other.Height());
    }
    return *this;
}

void PixelBuffer::CopyRgba(std::uint8_t* out) const {
    if constexpr (std::endian::native == std::endian::little) {
        // R, G, B, A in memory is 0xAABBGGRR read as a little-endian word:
        // the packed colour with its top byte set, one store per pixel.
        for (const std::uint32_t word : words_) {
            const std::uint32_t rgba = FromWord(word) | 0xFF000000u;
            std::memcpy(out, &rgba, sizeof rgba);
            out += sizeof rgba;
        }
    } else {
        for (const std::uint32_t word : words_) {
            *out++ = static_cast<std::uint8_t>(word >> 16);
            *out++ = static_cast<std::uint8_t>(word >> 8);
            *out++ = static_cast<std::uint8_t>(word);
            *out++ = 0xFF;
        }
    }
}

}  // namespace render
