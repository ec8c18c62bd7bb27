#include "picture/faces.h"

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

const FaceChoice* FaceByCaption(std::string_view caption) {
    for (const FaceChoice& face : kFaceChoices) {
        const std::string_view name = face.caption;
        if (std::equal(caption.begin(), caption.end(), name.begin(), name.end(),
                       [](char a, char b) { return Upper(a) == b; }))
            return &face;
    }
    return nullptr;
}

const FaceChoice* FaceByHue(std::int32_t hue) {
    for (const FaceChoice& face : kFaceChoices)
        if (face.hue == hue) return &face;
    return nullptr;
}

const FaceChoice& FaceNearestHue(double hue) {
    const int row = static_cast<int>(std::lround((hue - 30) / 60)) % 6;
    return *FaceByHue(30 + 60 * ((row + 6) % 6));
}

}  // namespace picture
