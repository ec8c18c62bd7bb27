// What the web page calls: a handful of plain functions over the same core
// the desktop draws with. The page owns the DOM, the events and the canvas;
// here the picture is drawn into memory and described. Texts are UTF-8,
// valid until the next call that returns one.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "colour/colour.h"
#include "page_state.h"
#include "picture/descriptions.h"
#include "picture/diagrams.h"
#include "picture/colour_place.h"
#include "picture/faces.h"
#include "picture/solid_words.h"
#include "picture/words.h"
#include "picture/view_values.h"
#include "picture/worked_steps.h"
#include "render/pixel_buffer.h"
#include "render/solid.h"

namespace {

// The picture the page shows: white when the page opens, then what each
// Draw paints into it (never cleared, as on the desktop), and its pixels as
// the bytes a canvas takes.
struct Page {
    picture::Diagrams diagrams;
    render::PixelBuffer surface{picture::kWidth, picture::kHeight};
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(picture::kWidth * picture::kHeight * 4);
    std::int32_t frontFaceHue = 30;
    picture::Language language = picture::Language::English;
    std::string text;
    std::vector<std::pair<int, int>> found;  // the found colour's marks
    std::optional<picture::Rgb> foundColour;
};

Page& ThePage() {
    static Page page;
    return page;
}

// Both diagrams of one face: the single function through which the Draw
// and the warm-up draw, so that warming up readies the Draw's own code (the
// engine optimises each function by how much it has run).
[[gnu::noinline]] void DrawBoth(picture::Diagrams& diagrams, render::Surface& surface, const std::int32_t& frontFaceHue) {
    diagrams.Draw(surface, frontFaceHue);
}

const picture::FaceChoice* Face(int index) {
    return index >= 0 && index < static_cast<int>(picture::kFaceChoices.size()) ? &picture::kFaceChoices[index] : nullptr;
}

// The solids' section: the view on show, drawn into its own picture, and
// the colour found (by the page's field) to mark on it.
struct Solids {
    render::SolidView view;
    render::PixelBuffer surface{render::kSolidPictureSize, render::kSolidPictureSize};
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(render::kSolidPictureSize * render::kSolidPictureSize * 4);
    std::optional<picture::Rgb> found;
    std::optional<picture::Rgb> pointed;  // the colour under the pointer in the diagrams
    std::vector<int> pixelMarks;           // where the diagrams mark a pixel's colour
};

Solids& TheSolids() {
    static Solids solids;
    return solids;
}

// A view as the page gives it: solid 0 the HSV hexcone, 1 the HLS double
// hexcone, 2 the RGB cube; a cut above 0 (at most 1) cuts at that level, a
// finite section takes away the half beyond that hue. False for no solid.
bool ViewFrom(int solid, double azimuth, double elevation, double cut, double section, double cutBelow, render::SolidView& view) {
    if (solid < 0 || solid > 2 || !std::isfinite(azimuth) || !std::isfinite(elevation)) return false;
    view = {static_cast<render::Solid>(solid), azimuth, std::clamp(elevation, -90.0, 90.0), std::nullopt, std::nullopt, std::nullopt};
    if (cut > 0 && cut <= 1) view.cut = cut;
    if (std::isfinite(section)) view.hueSection = section;
    if (cutBelow > 0 && cutBelow < 1) view.cutBelow = cutBelow;
    return true;
}
bool SetSolidView(int solid, double azimuth, double elevation, double cut, double section, double cutBelow) {
    return ViewFrom(solid, azimuth, elevation, cut, section, cutBelow, TheSolids().view);
}

}  // namespace

picture::Language PageLanguage() { return ThePage().language; }
const char* Kept() { return ThePage().text.c_str(); }
const render::SolidView& SolidOnShow() { return TheSolids().view; }
std::optional<picture::Rgb> SolidFound() { return TheSolids().found; }
std::optional<picture::Rgb> SolidPointed() { return TheSolids().pointed; }

const char* Keep(std::string text) {
    ThePage().text = std::move(text);
    return ThePage().text.c_str();
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int hsv_width() { return picture::kWidth; }

// The language of every text the core gives from now on: the first of the
// tags ("sl", "sl-SI,en") it has words for, else English. Returns its tag.
// Nothing is drawn again: the picture is the same in every language.
EMSCRIPTEN_KEEPALIVE const char* hsv_set_language(const char* tags) {
    Page& page = ThePage();
    page.language = picture::LanguageFromTags(tags);
    page.diagrams.SetLanguage(page.language);
    return picture::LanguageTag(page.language);
}
EMSCRIPTEN_KEEPALIVE int hsv_height() { return picture::kHeight; }

// The Draw command with the face at index: both diagrams afresh into the
// picture, then its pixels as R, G, B, A bytes, row by row. Returns where
// they are (width * height * 4 bytes), or 0 for no such face.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* hsv_draw(int faceIndex) {
    const picture::FaceChoice* face = Face(faceIndex);
    if (face == nullptr) return nullptr;
    Page& page = ThePage();
    page.frontFaceHue = face->hue;
    DrawBoth(page.diagrams, page.surface, page.frontFaceHue);
    page.surface.CopyRgba(page.rgba.data());
    return page.rgba.data();
}

// One Draw into diagrams and a picture of their own, thrown away: run while
// the page is idle after loading, so that the engine has compiled the code
// well before the first Draw. It changes nothing the page shows or says.
EMSCRIPTEN_KEEPALIVE void hsv_warm_up() {
    static picture::Diagrams diagrams;
    static render::PixelBuffer scratch(picture::kWidth, picture::kHeight);
    DrawBoth(diagrams, scratch, picture::kFaceChoices[0].hue);
}

// How is it computed: the steps for what the text asks ("pixel X Y", "hsv
// H S V", "hls H L S" or a colour), numbered lines, the side view's with the
// face of the last Draw; a pixel's before any Draw is the sentence that
// nothing is drawn. A mistake is its sentence after a "!".
EMSCRIPTEN_KEEPALIVE const char* hsv_explain(const char* text) {
    Page& page = ThePage();
    const auto request = picture::ParseExplainRequest(text ? text : "", page.language);
    if (const auto* mistake = std::get_if<std::string>(&request)) return Keep("!" + *mistake);
    const auto& asked = std::get<picture::ExplainRequest>(request);
    if (std::holds_alternative<picture::ExplainPixel>(asked) && !page.diagrams.DrawnFaceHue())
        return Keep(picture::NumberedSteps({std::string(picture::Text(picture::Word::NothingDrawn, page.language))}));
    return Keep(picture::NumberedSteps(picture::StepsFor(asked, picture::kImageHeight, page.diagrams.DrawnFace().hue, page.language)));
}

// A value of a solid's view from the page's address, read by the command
// line's rules: which 0 the solid (giving 0, 1 or 2), 1 the azimuth, 2 the
// elevation, 3 the cut, 4 the section's hue, 5 the cut from below. NaN
// where the rules refuse it.
EMSCRIPTEN_KEEPALIVE double hsv_view_value(int which, const char* text) {
    if (which < 0 || which > 5) return std::nan("");
    const auto value = static_cast<picture::ViewValue>(which);
    render::SolidView view;
    if (!picture::ReadViewValue(value, text ? text : "", view)) return std::nan("");
    switch (value) {
    case picture::ViewValue::Solid: return static_cast<double>(view.solid);
    case picture::ViewValue::Azimuth: return view.azimuth;
    case picture::ViewValue::Elevation: return view.elevation;
    case picture::ViewValue::Cut: return *view.cut;
    case picture::ViewValue::CutBelow: return *view.cutBelow;
    default: return *view.hueSection;
    }
}
// The note that says an address's value was left aside, and why.
EMSCRIPTEN_KEEPALIVE const char* hsv_view_value_left_aside(int which, const char* key, const char* text) {
    const picture::Language language = ThePage().language;
    return Keep(picture::Say(picture::Word::AddressValueLeftAside, language,
                             {key ? key : "", picture::SaidBack(text ? text : ""),
                              picture::RefusalOf(static_cast<picture::ViewValue>(std::clamp(which, 0, 5)), language)}));
}
// Where the view's cut leaves nothing in sight, the note that says so with
// the smallest cut that shows it; "" where it shows something.
EMSCRIPTEN_KEEPALIVE const char* hsv_view_cut_refusal(int solid, double azimuth, double elevation, double cut, double section,
                                                      double cutBelow, const char* text) {
    render::SolidView view;
    if (!ViewFrom(solid, azimuth, elevation, cut, section, cutBelow, view)) return Keep("");
    // A slab with nothing in it is said first.
    if (const std::string empty = picture::EmptySlabWords(view, ThePage().language); !empty.empty()) return Keep(empty);
    const std::optional<double> smallest = render::SmallestCutInView(view);
    if (!smallest) return Keep("");
    const std::string written = picture::Significant(*smallest, 2, ThePage().language);
    return Keep(picture::Say(picture::Word::AddressCutLeavesNothing, ThePage().language, {picture::SaidBack(text ? text : ""), written}));
}
EMSCRIPTEN_KEEPALIVE const char* hsv_view_value_twice(const char* key) {
    return Keep(picture::Say(picture::Word::AddressValueTwice, ThePage().language, {key ? key : ""}));
}

// A value the page was given, to say back safely: controls, escapes and
// direction marks shown as \u{...}, cut to 60 characters.
EMSCRIPTEN_KEEPALIVE const char* hsv_said_back(const char* text) { return Keep(picture::SaidBack(text ? text : "")); }

// The readout of pixel (x, y) for the last Draw, two lines; "" for none.
EMSCRIPTEN_KEEPALIVE const char* hsv_readout(int x, int y) { return Keep(ThePage().diagrams.Readout(x, y)); }
// What the keyboard probe at (x, y) says, in one line.
EMSCRIPTEN_KEEPALIVE const char* hsv_probe_readout(int x, int y) {
    return Keep(picture::OneLine(ThePage().diagrams.ProbeReadout(x, y), ThePage().language));
}

EMSCRIPTEN_KEEPALIVE int hsv_face_count() { return static_cast<int>(picture::kFaceChoices.size()); }
EMSCRIPTEN_KEEPALIVE const char* hsv_face_caption(int index) { return Face(index) ? Face(index)->caption : ""; }
// The index of the face with this caption (either case), or -1.
EMSCRIPTEN_KEEPALIVE int hsv_face_by_caption(const char* caption) {
    const picture::FaceChoice* face = picture::FaceByCaption(caption);
    return face != nullptr ? static_cast<int>(face - picture::kFaceChoices.data()) : -1;
}
// The index of the face of the last Draw (the first before any).
EMSCRIPTEN_KEEPALIVE int hsv_drawn_face() {
    return static_cast<int>(&ThePage().diagrams.DrawnFace() - picture::kFaceChoices.data());
}

EMSCRIPTEN_KEEPALIVE const char* hsv_face_button_description(int index, int current) {
    return Face(index) ? Keep(picture::FaceButtonDescription(*Face(index), current != 0, ThePage().language)) : "";
}
EMSCRIPTEN_KEEPALIVE const char* hsv_indicator_name(int index) {
    return Face(index) ? Keep(picture::IndicatorName(*Face(index), ThePage().language)) : "";
}
EMSCRIPTEN_KEEPALIVE const char* hsv_face_chosen_announcement(int index) {
    return Face(index) ? Keep(picture::FaceChosenAnnouncement(*Face(index), ThePage().language)) : "";
}
EMSCRIPTEN_KEEPALIVE const char* hsv_drawn_announcement() {
    return Keep(picture::DrawnAnnouncement(ThePage().diagrams.DrawnFace(), ThePage().language));
}
// Finding a colour typed: where it lies in each diagram (the side view's
// with the face of the last Draw). Returns the words, two lines, and keeps
// the marks for hsv_found_mark_x and _y (0 to hsv_found_marks() - 1); for a
// text that is no colour, the sentence of what is accepted, and no marks.
EMSCRIPTEN_KEEPALIVE const char* hsv_find_colour(const char* text) {
    Page& page = ThePage();
    page.found.clear();
    const std::optional<picture::Rgb> colour = picture::ParseColour(text);
    page.foundColour = colour;
    if (!colour) return Keep(picture::NoColourWords(page.language));
    const picture::Diagrams::Found found = page.diagrams.Find(*colour);
    page.found.emplace_back(found.plan.x, found.plan.y);
    if (found.side.HasMark()) page.found.emplace_back(found.side.x, found.side.y);
    return Keep(found.words);
}
// The colour found last as 0xRRGGBB, or -1 for none.
EMSCRIPTEN_KEEPALIVE int hsv_found_colour() {
    const auto& colour = ThePage().foundColour;
    return colour ? colour->r << 16 | colour->g << 8 | colour->b : -1;
}
EMSCRIPTEN_KEEPALIVE int hsv_found_marks() { return static_cast<int>(ThePage().found.size()); }
EMSCRIPTEN_KEEPALIVE int hsv_found_mark_x(int k) { return k >= 0 && k < hsv_found_marks() ? ThePage().found[k].first : -1; }
EMSCRIPTEN_KEEPALIVE int hsv_found_mark_y(int k) { return k >= 0 && k < hsv_found_marks() ? ThePage().found[k].second : -1; }

// Where the colour of the shown pixel (x, y) is marked in the other
// diagram, as x * 65536 + y, or -1 where there is no mark (no diagram
// there, no Draw yet, or its colour on the far side or at a tip).
EMSCRIPTEN_KEEPALIVE int hsv_linked_mark(int x, int y) {
    const auto linked = ThePage().diagrams.LinkedAt(x, y);
    if (!linked || !linked->mark) return -1;
    return (*linked->mark)[0] * 65536 + (*linked->mark)[1];
}

// The line a printed page gives under the picture: the face it was drawn with.
EMSCRIPTEN_KEEPALIVE const char* hsv_printed_face_line() {
    return Keep(picture::PrintedFaceLine(ThePage().diagrams.DrawnFace(), ThePage().language));
}
EMSCRIPTEN_KEEPALIVE const char* hsv_diagrams_description() {
    return Keep(picture::DiagramsDescription(ThePage().language));
}
// What the diagrams show, paragraph k (0 to 4; "" past the last): the plan
// view, the side view, Draw, the face buttons, their indicators.
EMSCRIPTEN_KEEPALIVE const char* hsv_explanation(int k) {
    constexpr picture::Word kParagraphs[] = {picture::Word::ExplainPlanView, picture::Word::ExplainSideView,
                                             picture::Word::ExplainDraw, picture::Word::ExplainFaces,
                                             picture::Word::ExplainIndicators};
    if (k < 0 || k >= static_cast<int>(std::size(kParagraphs))) return "";
    return Keep(std::string(picture::Text(kParagraphs[k], ThePage().language)));
}

// What the solids show, paragraph by paragraph, one a line.
EMSCRIPTEN_KEEPALIVE const char* hsv_solids_explanation() {
    std::string text;
    for (const std::string& paragraph : picture::SolidsExplanation(ThePage().language)) text += paragraph + "\n";
    return Keep(text);
}

// The side of a solid's square picture.
EMSCRIPTEN_KEEPALIVE int hsv_solid_size() { return render::kSolidPictureSize; }

// Shows a view of a solid (as the command line's --solid draws it): its
// pixels as R, G, B, A bytes, row by row, or 0 for no such solid.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* hsv_draw_solid(int solid, double azimuth, double elevation, double cut,
                                                        double section, double cutBelow) {
    if (!SetSolidView(solid, azimuth, elevation, cut, section, cutBelow)) return nullptr;
    Solids& solids = TheSolids();
    render::DrawSolid(solids.surface, solids.view);
    solids.surface.CopyRgba(solids.rgba.data());
    return solids.rgba.data();
}

// The view on show, value k: 0 the solid, 1 the azimuth, 2 the elevation,
// 3 the cut (0 for none), 4 the section's hue (NaN for none), 5 the cut
// from below (0 for none).
EMSCRIPTEN_KEEPALIVE double hsv_solid_view(int k) {
    const render::SolidView& view = TheSolids().view;
    switch (k) {
    case 0: return static_cast<double>(view.solid);
    case 1: return view.azimuth;
    case 2: return view.elevation;
    case 3: return view.cut.value_or(0);
    case 5: return view.cutBelow.value_or(0);
    default: return view.hueSection.value_or(NAN);
    }
}

// What the view on show shows, and where the colour found is on it.
EMSCRIPTEN_KEEPALIVE const char* hsv_solid_words() {
    const Solids& solids = TheSolids();
    std::string words = picture::SolidViewWords(solids.view, ThePage().language);
    if (solids.found)
        words += "\n" + picture::SolidFoundWords(solids.view, solids.found->r, solids.found->g, solids.found->b, ThePage().language);
    if (solids.pointed)
        words += "\n" + picture::SolidPointedWords(solids.view, solids.pointed->r, solids.pointed->g, solids.pointed->b,
                                                   ThePage().language);
    return Keep(std::move(words));
}

// What pixel (x, y) of the view shows, two lines; "" over the background.
EMSCRIPTEN_KEEPALIVE const char* hsv_solid_readout(int x, int y) {
    return Keep(picture::SolidReadout(TheSolids().view, x, y, ThePage().language));
}

// How the keys and the pointer work the solid's picture.
EMSCRIPTEN_KEEPALIVE const char* hsv_solid_keys() {
    return Keep(std::string(picture::Text(picture::Word::SolidKeys, ThePage().language)));
}

// What the keyboard probe on pixel (x, y) of the view says.
EMSCRIPTEN_KEEPALIVE const char* hsv_solid_probe_readout(int x, int y) {
    // Said as one line, its lines joined as the language joins them (as the desktop says it).
    return Keep(picture::OneLine(picture::SolidProbeReadout(TheSolids().view, x, y, ThePage().language), ThePage().language));
}

// Where the diagrams mark the colour of pixel (x, y) of the view on show:
// how many marks (none before a Draw or over the background; the side
// view's only where it holds the colour), each then hsv_solid_pixel_mark(k)
// as x * 65536 + y.
EMSCRIPTEN_KEEPALIVE int hsv_solid_pixel_marks(int x, int y) {
    Solids& solids = TheSolids();
    solids.pixelMarks.clear();
    const Page& page = ThePage();
    if (!page.diagrams.DrawnFaceHue()) return 0;
    const auto sample = render::SolidAt(solids.view, x, y);
    if (!sample) return 0;
    const picture::Rgb colour{colour::RedOf(sample->colour), colour::GreenOf(sample->colour), colour::BlueOf(sample->colour)};
    const picture::Diagrams::Found found = page.diagrams.Find(colour);
    solids.pixelMarks.push_back(found.plan.x * 65536 + found.plan.y);
    if (found.side.HasMark()) solids.pixelMarks.push_back(found.side.x * 65536 + found.side.y);
    return static_cast<int>(solids.pixelMarks.size());
}
EMSCRIPTEN_KEEPALIVE int hsv_solid_pixel_mark(int k) {
    const std::vector<int>& marks = TheSolids().pixelMarks;
    return k >= 0 && k < static_cast<int>(marks.size()) ? marks[k] : -1;
}

// The colour of the diagrams' pixel (x, y) is the one pointed at on the
// solid; a pixel no readout shows (or x < 0) points at none. Its mark in
// the view on show as hsv_solid_found_mark gives the found colour's.
EMSCRIPTEN_KEEPALIVE int hsv_solid_point(int x, int y) {
    Page& page = ThePage();
    Solids& solids = TheSolids();
    solids.pointed.reset();
    if (x >= 0 && y >= 0 && x < picture::kWidth && y < picture::kHeight && !page.diagrams.Readout(x, y).empty()) {
        const colour::TColor c = page.surface.Pixel(x, y);
        solids.pointed = picture::Rgb{colour::RedOf(c), colour::GreenOf(c), colour::BlueOf(c)};
    }
    if (!solids.pointed) return -2;
    const auto point = render::SolidPointOf(solids.view, solids.pointed->r, solids.pointed->g, solids.pointed->b);
    return point && point->inView ? point->x * 65536 + point->y : -1;
}

// The colour to mark on the solid, as the field takes it ("" or no colour
// for none); and its mark in the view on show: x * 65536 + y where its
// point is in view, -1 where it is hidden or cut away, -2 for no colour.
EMSCRIPTEN_KEEPALIVE void hsv_solid_find(const char* text) { TheSolids().found = picture::ParseColour(text ? text : ""); }
EMSCRIPTEN_KEEPALIVE int hsv_solid_found_mark() {
    const Solids& solids = TheSolids();
    if (!solids.found) return -2;
    const auto point = render::SolidPointOf(solids.view, solids.found->r, solids.found->g, solids.found->b);
    return point && point->inView ? point->x * 65536 + point->y : -1;
}
// "Show it": the view on show becomes one in which the colour found is in view.
EMSCRIPTEN_KEEPALIVE void hsv_solid_show_found() {
    Solids& solids = TheSolids();
    if (solids.found) solids.view = render::ViewShowing(solids.view, solids.found->r, solids.found->g, solids.found->b);
}

}  // extern "C"
