#pragma once

#include <string>
#include <vector>

#include "picture/language.h"
#include "render/solid.h"

namespace picture {

// The labels drawn over a view of a solid, in the reader's language: the
// edges where its faces meet, the grey axis, and a word at each landmark
// (the axis's tips and levels, the hexagon's hues, the cube's corners).
// Every front end draws them alike: lines a picture pixel wide, the words
// kSolidLabelHeight picture pixels tall, each word's box kSolidLabelGap
// from its point along its outwards direction and kept within the picture.
inline constexpr double kSolidLabelHeight = 13;
inline constexpr double kSolidLabelGap = 4;

struct SolidLabel {
    render::PicturePoint at;
    render::PicturePoint outwards;
    std::string text;
};
struct SolidLabels {
    std::vector<render::PictureSegment> edges;
    std::vector<render::PictureSegment> axis;  // none or one
    std::vector<SolidLabel> words;
};
SolidLabels LabelsOf(const render::SolidView& view, Language language);

// Where a word's box of this width and height goes: its centre, the box
// touching the gap's circle around its point on the outwards side, then
// moved into the picture (side by side pixels) where it would stand out of it.
render::PicturePoint LabelCentre(const SolidLabel& label, double width, double height, double side);

}  // namespace picture
