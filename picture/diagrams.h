#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "picture/colour_place.h"
#include "picture/faces.h"
#include "picture/language.h"
#include "render/surface.h"

namespace picture {

// The drawing surface: 537 x 300 pixels. The image control that shows it
// is five pixels taller, and the plan view is centred on half its height.
inline constexpr int kWidth = 537;
inline constexpr int kHeight = 300;
inline constexpr int kImageHeight = 305;

// The captions that window creation writes, top-left corners given.
struct Caption {
    int x;
    int y;
    const char* text;
};
inline constexpr std::array<Caption, 2> kCaptions{{{100, 20, "Tloris"}, {375, 20, "Stranski ris"}}};

// What a Draw paints and what the picture then shows: both diagrams, the
// face they were drawn with, and the words for any pixel of it. Every front
// end draws and describes the picture through this.
class Diagrams {
public:
    explicit Diagrams(int imageHeight = kImageHeight) : imageHeight_(imageHeight) {}

    // The language of every word the picture gives; English until set.
    void SetLanguage(Language language) { language_ = language; }
    Language WordsLanguage() const { return language_; }

    // The Draw command: the plan view, then the side view with the face
    // centred on frontFaceHue, which the side view reads afresh at every
    // point. Nothing is cleared first.
    void Draw(render::Surface& surface, const std::int32_t& frontFaceHue);

    // The front face of the last Draw, which a face choice changes only for
    // the next one; nothing before the first Draw.
    std::optional<std::int32_t> DrawnFaceHue() const { return drawnFaceHue_; }
    // That face, or the first one before any Draw.
    const FaceChoice& DrawnFace() const;

    // What made the shown pixel (x, y), in two lines, and a third that says
    // where its colour lies in the other diagram: empty where no diagram is
    // drawn, and before the first Draw.
    std::string Readout(int x, int y) const;
    // What a probe at (x, y) says: the readout, or where it is when it is over
    // no diagram, or that nothing is drawn yet.
    std::string ProbeReadout(int x, int y) const;

    // Where a colour lies in each diagram, the side view's with the face of
    // the last Draw (the first face before any).
    struct Found {
        PlanPlace plan;
        SidePlace side;
        std::string words;  // two lines: the plan view's, the side view's
    };
    Found Find(Rgb colour) const;

    // Where the colour of the shown pixel (x, y) lies in the other diagram:
    // the words of the readout's third line, and the pixel of its mark
    // where that diagram has one. Nothing where no diagram is drawn, and
    // before the first Draw.
    struct Linked {
        std::string words;
        std::optional<std::array<int, 2>> mark;
    };
    std::optional<Linked> LinkedAt(int x, int y) const;

private:
    int imageHeight_;
    Language language_ = Language::English;
    std::optional<std::int32_t> drawnFaceHue_;
};

// A multi-line text as one line, for a voice: the lines joined by commas
// (semicolons in Slovene, where a comma may be a number's).
std::string OneLine(const std::string& text, Language language);

}  // namespace picture
