// The page's calls for the solids in front of a class: a second solid
// beside the first in the same view, the labels over either, and the
// frames of From the cube to the hexcone. Each works on the view the page
// drew last (hsv_draw_solid).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "colour/colour.h"
#include "page_state.h"
#include "picture/cube_to_hexcone.h"
#include "picture/diagrams.h"
#include "picture/solid_labels.h"
#include "picture/solid_words.h"
#include "picture/words.h"
#include "render/pixel_buffer.h"
#include "render/solid.h"

namespace {

struct Second {
    render::Solid solid = render::Solid::DoubleHexcone;
    render::PixelBuffer surface{render::kSolidPictureSize, render::kSolidPictureSize};
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(render::kSolidPictureSize * render::kSolidPictureSize * 4);
};

Second& TheSecond() {
    static Second second;
    return second;
}

render::SolidView SecondView() {
    render::SolidView view = SolidOnShow();
    view.solid = TheSecond().solid;
    return view;
}

render::SolidView ViewOf(int second) { return second ? SecondView() : SolidOnShow(); }

// Where a colour is marked on a view: x * 65536 + y where its point is in view, else -1.
int MarkOf(const render::SolidView& view, const std::optional<picture::Rgb>& colour) {
    if (!colour) return -1;
    const auto point = render::SolidPointOf(view, colour->r, colour->g, colour->b);
    return point && point->inView ? point->x * 65536 + point->y : -1;
}

std::vector<double>& Numbers() {
    static std::vector<double> numbers;
    return numbers;
}

}  // namespace

extern "C" {

// The view on show with another solid (0, 1 or 2), beside it: its pixels as
// R, G, B, A bytes, or 0 for no such solid.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* hsv_draw_second_solid(int solid) {
    if (solid < 0 || solid > 2) return nullptr;
    Second& second = TheSecond();
    second.solid = static_cast<render::Solid>(solid);
    render::DrawSolid(second.surface, SecondView());
    second.surface.CopyRgba(second.rgba.data());
    return second.rgba.data();
}

// The sentence that names the second solid (0, 1 or 2) beside the first.
EMSCRIPTEN_KEEPALIVE const char* hsv_solid_beside_words(int solid) {
    if (solid < 0 || solid > 2) return Keep("");
    return Keep(picture::SolidBesideWords(static_cast<render::Solid>(solid), PageLanguage()));
}

// What pixel (x, y) of the second solid shows ("" over the background), and the probe's words there.
EMSCRIPTEN_KEEPALIVE const char* hsv_second_readout(int x, int y) {
    return Keep(picture::SolidReadout(SecondView(), x, y, PageLanguage()));
}
EMSCRIPTEN_KEEPALIVE const char* hsv_second_probe_readout(int x, int y) {
    return Keep(picture::OneLine(picture::SolidProbeReadout(SecondView(), x, y, PageLanguage()), PageLanguage()));
}

// The colour of pixel (x, y) of one solid (second 0 the first, 1 the
// second) marked on the other: x * 65536 + y, or -1 where the pixel shows
// no solid or the other view does not show the colour; hsv_kept_text then
// says whether it is in view there, and where ("" over the background).
EMSCRIPTEN_KEEPALIVE int hsv_solid_cross_mark(int second, int x, int y) {
    const auto sample = render::SolidAt(ViewOf(second), x, y);
    Keep("");
    if (!sample) return -1;
    const std::uint8_t r = colour::RedOf(sample->colour), g = colour::GreenOf(sample->colour), b = colour::BlueOf(sample->colour);
    Keep(picture::SolidCrossPointedWords(ViewOf(!second), !second, r, g, b, PageLanguage()));
    return MarkOf(ViewOf(!second), picture::Rgb{r, g, b});
}

// Where the second solid marks the colour found and the colour pointed at in the diagrams (as above).
EMSCRIPTEN_KEEPALIVE int hsv_second_found_mark() { return MarkOf(SecondView(), SolidFound()); }
EMSCRIPTEN_KEEPALIVE int hsv_second_pointed_mark() { return MarkOf(SecondView(), SolidPointed()); }

// The labels over one solid: the numbers (edges, axis and words, each
// counted first) as the returned numbers, the words one a line by hsv_kept_text.
EMSCRIPTEN_KEEPALIVE const double* hsv_solid_labels(int second) {
    const picture::SolidLabels labels = picture::LabelsOf(ViewOf(second), PageLanguage());
    std::vector<double>& numbers = Numbers();
    numbers = {static_cast<double>(labels.edges.size()), static_cast<double>(labels.axis.size()),
               static_cast<double>(labels.words.size())};
    for (const auto* segments : {&labels.edges, &labels.axis})
        for (const render::PictureSegment& s : *segments) numbers.insert(numbers.end(), {s.from.x, s.from.y, s.to.x, s.to.y});
    std::string words;
    for (const picture::SolidLabel& word : labels.words) {
        numbers.insert(numbers.end(), {word.at.x, word.at.y, word.outwards.x, word.outwards.y});
        words += word.text + "\n";
    }
    Keep(std::move(words));
    return numbers.data();
}

// The text the last of the calls above kept: the labels' words, or the stage's sentence.
EMSCRIPTEN_KEEPALIVE const char* hsv_kept_text() { return Kept(); }

// From the cube to the hexcone at a time (seconds from its start), or, for
// stage 0 to 2, that stage without motion: the cube's azimuth and
// elevation, whether the hexcone stands beside it, the stage and whether it
// is the last frame, through the returned numbers; hsv_kept_text then
// says the stage.
EMSCRIPTEN_KEEPALIVE const double* hsv_cube_to_hexcone(double seconds, int stage) {
    const picture::CubeToHexconeFrame frame = stage >= 0 ? picture::CubeToHexconeStage(stage) : picture::CubeToHexconeAt(seconds);
    Numbers() = {frame.view.azimuth, frame.view.elevation, frame.hexconeBeside ? 1.0 : 0.0, static_cast<double>(frame.stage),
                 frame.last ? 1.0 : 0.0};
    Keep(std::string(picture::Text(frame.words, PageLanguage())));
    return Numbers().data();
}

}  // extern "C"
