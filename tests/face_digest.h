#pragma once

// The digest that pins one face's picture: SHA-256 of the R, G, B bytes,
// row by row, of a fresh white 537 x 300 surface with both diagrams drawn.

#include <cstdint>
#include <string>

#include "render/pixel_buffer.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "sha256.h"

namespace testing_digest {

inline std::string FaceDigest(std::int32_t face) {
    render::PixelBuffer buffer(537, 300);
    render::DrawPlanView(buffer, 305);
    render::DrawSideView(buffer, face);
    Sha256 hash;
    for (const std::uint32_t word : buffer.Words()) {
        const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                     static_cast<std::uint8_t>(word)};
        hash.Add(rgb, 3);
    }
    return hash.Hex();
}

}  // namespace testing_digest
