/*
 * Draws a solid into a square buffer and copies it row by row into an image that owns its pixels,
 * so the result outlives the buffer.
 */
#include "ui/solid_picture.h"

#include <algorithm>
#include <cstdint>

#include "render/pixel_buffer.h"

QImage SolidPicture(const render::SolidView& view) {
    render::PixelBuffer buffer(render::kSolidPictureSize, render::kSolidPictureSize);
    render::DrawSolid(buffer, view);
    // The buffer's words are 0xFFRRGGBB, which is QImage's RGB32.
    QImage picture(render::kSolidPictureSize, render::kSolidPictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Rows lie end to end in the buffer, so row y starts y widths in.
        const std::uint32_t* row = buffer.Words().data() + static_cast<std::size_t>(y) * render::kSolidPictureSize;
        std::copy(row, row + render::kSolidPictureSize, reinterpret_cast<std::uint32_t*>(picture.scanLine(y)));
    }
    return picture;
}
