/*
 * Makes, writes out and marks exercises on placing, reading and converting colours. Query pairs
 * lead either to one exercise spelt out key by key or to a seeded draw of several, and input that
 * can't be read comes back as a sentence instead. An exercise carries the colour, the pixel and
 * the face or view its answer was worked out with, so the task, the answer, the link and the
 * marking need nothing else. The links use the same keys that the pairs are read by, and the two
 * sides have to change together. Nothing is kept between calls: the generator lives for one draw,
 * and the order in which it is asked decides what a seed gives.
 */
#include "picture/exercises.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "colour/colour.h"
#include "colour/inverse.h"
#include "picture/colour_place.h"
#include "picture/diagrams.h"
#include "picture/faces.h"
#include "picture/numbers.h"
#include "extended/decimal.h"
#include "picture/readout.h"
#include "picture/solid_words.h"
#include "picture/view_values.h"
#include "picture/words.h"
#include "picture/worked_steps.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "text.h"  // private to the picture's model

namespace picture {

namespace {

// SplitMix64: whole-number arithmetic only, so that a seed gives the same
// numbers on every machine and in WebAssembly.
class Draws {
public:
    // The seed is the starting state as it stands. Zero needs no special case, since Next adds to
    // the state before it mixes.
    explicit Draws(std::uint32_t seed) : state_(seed) {}
    std::uint64_t Next() {
        // Unsigned arithmetic wraps by definition, so overflow here is intended. The step is odd,
        // so the state passes through all 64-bit values before it repeats.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // n must be above zero, as a remainder by zero is undefined. A call uses up one number
    // whatever n is, so adding or dropping a call shifts all that the seed gives after it.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

Rgb RgbOf(colour::TColor c) {
    return {static_cast<std::uint8_t>(colour::RedOf(c)), static_cast<std::uint8_t>(colour::GreenOf(c)),
            static_cast<std::uint8_t>(colour::BlueOf(c))};
}

colour::TColor TColorOf(Rgb c) { return colour::PackRgb(c.r, c.g, c.b); }

// A hue that belongs to no face button gets the first face's caption, so the result is never null.
const char* CaptionOf(std::int32_t faceHue) {
    const FaceChoice* face = FaceByHue(faceHue);
    return face ? face->caption : kFaceChoices[0].caption;
}

// The colour a pixel of the picture is painted, in the diagram it belongs to.
std::optional<Rgb> PixelColour(int x, int y, ExerciseDiagram diagram, std::int32_t faceHue) {
    // The plan view takes no face, so faceHue counts only for the side view. Anything but Plan is
    // looked up in the side view, so Solid must not be passed here.
    if (diagram == ExerciseDiagram::Plan) {
        if (const auto sample = render::PlanViewAt(x, y, kImageHeight)) return RgbOf(sample->colour);
    } else if (const auto sample = render::SideViewAt(x, y, faceHue)) {
        return RgbOf(sample->colour);
    }
    return std::nullopt;
}

// The face that shows a hue best: the one centred nearest it.
std::int32_t FaceShowing(Rgb colour, std::int32_t ifGrey) {
    // A grey has saturation 0 and no hue to choose by, so the caller's face stands. LinkOf passes
    // -1, which is no face's hue, to tell a grey's face from one that follows from the colour.
    const colour::HlsCoordinates hls = colour::RgbToHls(colour.r, colour.g, colour.b);
    return hls.saturation == 0 ? ifGrey : FaceNearestHue(hls.hue).hue;
}

// A locate exercise for the colour, or the sentence why the diagram has no
// place for it.
std::variant<Exercise, std::string> Locate(Rgb colour, std::string typed, ExerciseDiagram diagram, std::int32_t faceIfGrey,
                                           Language language) {
    Exercise exercise;
    exercise.kind = ExerciseKind::Locate;
    exercise.diagram = diagram;
    exercise.colour = colour;
    exercise.typed = std::move(typed);
    if (diagram == ExerciseDiagram::Plan) {
        // Worked out with the same image height as PixelColour, so that places and painted pixels
        // share one centre.
        const PlanPlace place = PlaceInPlanView(colour, kImageHeight);
        if (!place.inHexagon) return Say(Word::ExerciseNotInPlan, language, {SaidBack(exercise.typed)});
        exercise.x = place.x;
        exercise.y = place.y;
        return exercise;
    }
    // The caller's face is kept for a grey alone; another colour is asked about with the face
    // nearest its hue, whatever face was requested. The place below must be computed with this
    // chosen face, not the given one.
    exercise.faceHue = FaceShowing(colour, faceIfGrey);
    const SidePlace place = PlaceInSideView(colour, exercise.faceHue);
    if (!place.HasMark()) return Say(Word::ExerciseNotInSide, language, {SaidBack(exercise.typed)});
    exercise.x = place.x;
    exercise.y = place.y;
    return exercise;
}

// A place on the solid in this view, or the sentence why it has none in sight.
std::variant<Exercise, std::string> LocateOnSolid(Rgb colour, std::string typed, const render::SolidView& view, Language language) {
    Exercise exercise;
    exercise.kind = ExerciseKind::Locate;
    exercise.diagram = ExerciseDiagram::Solid;
    exercise.colour = colour;
    exercise.typed = std::move(typed);
    // x and y hold only for this view, so it is stored with them: the link, the task and the
    // answer all read it back from the exercise.
    exercise.view = view;
    // Two cases are refused alike: a colour with no point in this view, and one whose point exists
    // but is out of sight.
    const auto point = render::SolidPointOf(view, colour.r, colour.g, colour.b);
    if (!point || !point->inView)
        return Say(Word::ExerciseNotInSolidView, language,
                   {SaidBack(exercise.typed), SolidFoundWords(view, colour.r, colour.g, colour.b, language)});
    exercise.x = point->x;
    exercise.y = point->y;
    return exercise;
}

// A view's value written so that the address reads it back exactly.
std::string ViewNumber(double value) { return extended::ExactDecimal(value, 17); }

// Finds the diagram by trying the plan view first and the side view second; the first that paints
// the pixel gives the colour. A pixel that neither paints gives nothing.
std::optional<Exercise> Identify(int x, int y, std::int32_t faceHue) {
    Exercise exercise;
    exercise.kind = ExerciseKind::Identify;
    exercise.x = x;
    exercise.y = y;
    exercise.faceHue = faceHue;
    for (const ExerciseDiagram diagram : {ExerciseDiagram::Plan, ExerciseDiagram::Side})
        if (const auto colour = PixelColour(x, y, diagram, faceHue)) {
            exercise.diagram = diagram;
            exercise.colour = *colour;
            // The face has no part in a plan view pixel, so it is set to the first one. The same
            // pixel then gives the same exercise whatever face came with it.
            if (diagram == ExerciseDiagram::Plan) exercise.faceHue = kFaceChoices[0].hue;
            return exercise;
        }
    return std::nullopt;
}

// A conversion has no place: diagram, pixel and face keep their defaults and must not be read for
// this kind.
Exercise Convert(Rgb colour, std::string typed, ExerciseModel to) {
    Exercise exercise;
    exercise.kind = ExerciseKind::Convert;
    exercise.colour = colour;
    exercise.typed = std::move(typed);
    exercise.to = to;
    return exercise;
}

// A painted pixel of the diagram, drawn at random.
std::array<int, 2> PaintedPixel(Draws& draws, ExerciseDiagram diagram, std::int32_t faceHue) {
    // Draws until a painted pixel turns up, so the count of numbers used varies: a miss costs two.
    // It returns only if the diagram paints something inside the kWidth by kHeight surface.
    for (;;) {
        // x is drawn before y: declarators in one declaration are evaluated in order. Swapping
        // them would change the sets that existing seeds give.
        const int x = draws.Below(kWidth), y = draws.Below(kHeight);
        if (PixelColour(x, y, diagram, faceHue)) return {x, y};
    }
}

// Reads a comma-separated list of names, in the order given. One unknown item fails the whole
// list, and a list that succeeds holds at least one choice, which DrawExercises relies on.
template <typename Choice>
std::optional<std::vector<Choice>> ListOf(std::string_view text, std::initializer_list<std::pair<const char*, Choice>> names) {
    std::vector<Choice> list;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = Trimmed(text.substr(0, comma));
        const auto named = std::find_if(names.begin(), names.end(), [&](const auto& n) { return SameLetters(item, n.first); });
        if (named == names.end()) return std::nullopt;
        // A repeated name is dropped: "plan,side,plan" gives plan and side, so repeating a name
        // doesn't make it likelier to be drawn.
        if (std::find(list.begin(), list.end(), named->second) == list.end()) list.push_back(named->second);
        // Must come before the prefix is removed: npos + 1 wraps to 0, and the last item would be
        // read again without end.
        if (comma == std::string_view::npos) return list;
        text.remove_prefix(comma + 1);
    }
}

// A whole number of decimal digits, at most `largest`.
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t largest) {
    text = Trimmed(text);
    // The limit on length keeps the sum below from overflowing, since twelve digits reach at most
    // 999999999999. Leading zeros count towards it, so thirteen digits are refused even when their
    // value is small.
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : text) {
        // Signs, decimal points and spaces between digits all end here; only the spaces Trimmed
        // takes off are forgiven.
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n > largest) return std::nullopt;
    return n;
}

// X,Y of a pixel of the picture.
std::optional<std::array<int, 2>> PixelFrom(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // All that follows the first comma is read as y, so "10,20,30" fails: "20,30" is no whole
    // number. The largest pixel accepted is 536,299.
    const auto x = WholeNumber(text.substr(0, comma), kWidth - 1), y = WholeNumber(text.substr(comma + 1), kHeight - 1);
    if (!x || !y) return std::nullopt;
    return std::array<int, 2>{static_cast<int>(*x), static_cast<int>(*y)};
}

// As encodeURIComponent writes it.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Setting bit 0x20 folds capitals onto small letters, as 'A' (0x41) onto 'a' (0x61). Bytes
        // from 0x80 up stay above 'z', so each byte of a longer UTF-8 character is escaped by
        // itself.
        const bool letterOrDigit = (byte >= '0' && byte <= '9') || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
        if (letterOrDigit || std::string_view("-_.!~*'()").find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += "%" + Hexadecimal(byte, 2);
    }
    return escaped;
}

// These names go into links and must stay the ones KindsFrom reads.
const char* KindName(ExerciseKind kind) {
    return kind == ExerciseKind::Locate ? "locate" : kind == ExerciseKind::Identify ? "identify" : "convert";
}
// "plan" and "side" are read back by DiagramsFrom; "solid" is not among its names and is
// recognised by ExercisesAsked itself.
const char* DiagramName(ExerciseDiagram diagram) {
    return diagram == ExerciseDiagram::Plan ? "plan" : diagram == ExerciseDiagram::Side ? "side" : "solid";
}

// Runs through all the pairs without stopping, so the last of several equal keys wins. Null means
// the key is absent, which differs from a key with an empty value. The pointer leads into the
// pairs and is good only as long as they are.
const std::string* Value(const Pairs& pairs, std::string_view key) {
    const std::string* value = nullptr;
    for (const auto& [k, v] : pairs)
        if (k == key) value = &v;
    return value;
}

// Fills what all kinds of answer share; the caller adds the mark and the steps where its kind has
// them.
Feedback Judged(bool right, std::string words, std::string response) {
    Feedback feedback;
    feedback.right = right;
    feedback.words = std::move(words);
    feedback.response = std::move(response);
    return feedback;
}

// The second and third numbers follow the model's own order: saturation and value for HSV,
// lightness and saturation for HLS. The hue gets two decimals, the others four.
std::string Coordinates(ExerciseModel model, double hue, double second, double third, Language language) {
    return Say(model == ExerciseModel::Hsv ? Word::ExerciseHsvValues : Word::ExerciseHlsValues, language,
               {Decimals(hue, 2, language), Decimals(second, 4, language), Decimals(third, 4, language)});
}

}  // namespace

// Each round draws in a fixed order: kind, diagram, face, pixel, then what a conversion needs.
// Changing that order, or leaving out a draw, gives a different set for the same seed. Neither
// list may be empty, because Below would divide by its size.
std::vector<Exercise> DrawExercises(const ExerciseDraw& draw) {
    Draws draws(draw.seed);
    std::vector<Exercise> exercises;
    const auto choose = [&](const auto& list) { return list[static_cast<std::size_t>(draws.Below(static_cast<int>(list.size())))]; };
    // Counts the exercises made and not the rounds: a locate colour that is refused adds nothing,
    // and the next round goes on with the numbers that follow.
    while (static_cast<int>(exercises.size()) < draw.count) {
        const ExerciseKind kind = choose(draw.kinds);
        const ExerciseDiagram diagram = choose(draw.diagrams);
        // Face and pixel are drawn for conversions too, which make no use of them.
        const std::int32_t faceHue = kFaceChoices[static_cast<std::size_t>(draws.Below(6))].hue;
        const auto [x, y] = PaintedPixel(draws, diagram, faceHue);
        // Dereferenced without a test because PaintedPixel returns only a pixel for which this
        // same call gave a colour.
        const Rgb painted = *PixelColour(x, y, diagram, faceHue);
        if (kind == ExerciseKind::Locate) {
            // A colour the diagram paints, placed where Find a colour places it
            // (a colour with no place there is passed over).
            auto located = Locate(painted, HexName(painted), diagram, faceHue, Language::English);
            if (auto* exercise = std::get_if<Exercise>(&located)) exercises.push_back(std::move(*exercise));
        } else if (kind == ExerciseKind::Identify) {
            // Identify finds a colour here, as the pixel is painted in its diagram with this very
            // face; hence no test.
            exercises.push_back(*Identify(x, y, diagram == ExerciseDiagram::Plan ? kFaceChoices[0].hue : faceHue));
        } else {
            // Braces evaluate their items from left to right, so red, green and blue are drawn in
            // that order. Function arguments in parentheses would leave the order open and the
            // colour of a seed undetermined.
            const Rgb colour{static_cast<std::uint8_t>(draws.Below(256)), static_cast<std::uint8_t>(draws.Below(256)),
                             static_cast<std::uint8_t>(draws.Below(256))};
            exercises.push_back(Convert(colour, HexName(colour), draws.Below(2) ? ExerciseModel::Hls : ExerciseModel::Hsv));
        }
    }
    return exercises;
}

// Takes the full 32-bit range, 0 to 4294967295; a larger number is refused and not wrapped.
std::optional<std::uint32_t> SeedFrom(std::string_view text) {
    const auto n = WholeNumber(text, 0xFFFFFFFFu);
    if (!n) return std::nullopt;
    return static_cast<std::uint32_t>(*n);
}

// Zero is refused as well as anything above kMostExercises, so a draw read from pairs has at least
// one exercise.
std::optional<int> CountFrom(std::string_view text) {
    const auto n = WholeNumber(text, kMostExercises);
    if (!n || *n < 1) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<std::vector<ExerciseKind>> KindsFrom(std::string_view text) {
    return ListOf<ExerciseKind>(
        text, {{"locate", ExerciseKind::Locate}, {"identify", ExerciseKind::Identify}, {"convert", ExerciseKind::Convert}});
}

// Solids can't be asked for here, so a drawn set holds plan and side view exercises only.
std::optional<std::vector<ExerciseDiagram>> DiagramsFrom(std::string_view text) {
    return ListOf<ExerciseDiagram>(text, {{"plan", ExerciseDiagram::Plan}, {"side", ExerciseDiagram::Side}});
}

// The key's presence is enough, even with an empty value: ExercisesAsked then answers with the
// sentence that says what is wrong.
bool AsksForExercises(const Pairs& pairs) { return Value(pairs, "exercise") || Value(pairs, "exercises"); }

// Reads the keys in turn and returns at the first that can't be read, so one mistake is told at a
// time. A set that comes back has at least one exercise.
std::variant<ExerciseSet, std::string> ExercisesAsked(const Pairs& pairs, std::uint32_t seedIfNone, Language language) {
    const auto said = [&](Word word, const std::string* value) { return Say(word, language, {SaidBack(value ? *value : "")}); };
    ExerciseSet set;
    // Tested first, so when both keys are present the draw wins and "exercise" is ignored.
    if (const std::string* count = Value(pairs, "exercises")) {
        ExerciseDraw draw;
        const auto n = CountFrom(*count);
        if (!n) return said(Word::ExerciseBadCount, count);
        draw.count = *n;
        // The caller's seed stands unless the pairs bring one. It is kept in set.drawn below, so
        // the link of an unseeded draw still gives the same set again.
        draw.seed = seedIfNone;
        if (const std::string* seed = Value(pairs, "seed")) {
            const auto s = SeedFrom(*seed);
            if (!s) return said(Word::ExerciseBadSeed, seed);
            draw.seed = *s;
        }
        // Without this key the default kinds of ExerciseDraw stay; the same goes for the diagrams
        // below.
        if (const std::string* kinds = Value(pairs, "kinds")) {
            auto k = KindsFrom(*kinds);
            if (!k) return said(Word::ExerciseBadKinds, kinds);
            draw.kinds = std::move(*k);
        }
        if (const std::string* in = Value(pairs, "in")) {
            auto d = DiagramsFrom(*in);
            if (!d) return said(Word::ExerciseBadDiagram, in);
            draw.diagrams = std::move(*d);
        }
        // The draw has to be used before the next line moves its lists away.
        set.exercises = DrawExercises(draw);
        set.drawn = std::move(draw);
        return set;
    }
    const std::string* kindText = Value(pairs, "exercise");
    const auto kinds = kindText ? KindsFrom(*kindText) : std::nullopt;
    // Exactly one kind is wanted. "locate,identify" is refused, but "locate,locate" passes, since
    // ListOf drops the repetition. kindText may be null here, which said turns into an empty text.
    if (!kinds || kinds->size() != 1) return said(Word::ExerciseUnknownKind, kindText);
    const ExerciseKind kind = kinds->front();
    std::int32_t faceHue = kFaceChoices[0].hue;
    // Read before the kinds part ways, so an unknown face is refused even for an exercise that
    // uses none.
    if (const std::string* face = Value(pairs, "face")) {
        const FaceChoice* choice = FaceByCaption(Trimmed(*face));
        if (!choice) return said(Word::ExerciseBadFace, face);
        faceHue = choice->hue;
    }
    if (kind == ExerciseKind::Identify) {
        const std::string* at = Value(pairs, "at");
        const auto pixel = at ? PixelFrom(*at) : std::nullopt;
        // A missing "at", a malformed one and a pixel without paint all end as an empty exercise
        // and get the same sentence.
        const auto exercise = pixel ? Identify((*pixel)[0], (*pixel)[1], faceHue) : std::nullopt;
        if (!exercise) return said(Word::ExerciseBadPixel, at);
        set.exercises.push_back(*exercise);
        return set;
    }
    const std::string* typed = Value(pairs, "colour");
    // Past the test below, typed is known not to be null, because a missing key gives no colour.
    const std::optional<Rgb> colour = typed ? ParseColour(*typed) : std::nullopt;
    if (!colour) return Say(Word::ExerciseBadColour, language, {SaidBack(typed ? *typed : ""), NoColourWords(language)});
    // The reader's own notation is kept, not the colour's hex name, so that tasks and links repeat
    // what was typed.
    const std::string asTyped(Trimmed(*typed));
    if (kind == ExerciseKind::Convert) {
        // HSV unless "to" says otherwise; a value that is neither model is refused instead of
        // falling back.
        ExerciseModel to = ExerciseModel::Hsv;
        if (const std::string* model = Value(pairs, "to")) {
            if (SameLetters(Trimmed(*model), "hls"))
                to = ExerciseModel::Hls;
            else if (!SameLetters(Trimmed(*model), "hsv"))
                return said(Word::ExerciseBadModel, model);
        }
        set.exercises.push_back(Convert(*colour, asTyped, to));
        return set;
    }
    ExerciseDiagram diagram = ExerciseDiagram::Plan;
    if (const std::string* in = Value(pairs, "in")) {
        if (SameLetters(Trimmed(*in), "solid")) {
            // The view by the rules the page's address and the command line read it by.
            render::SolidView view = Exercise().view;
            const std::pair<const char*, ViewValue> keys[] = {{"solid", ViewValue::Solid},
                                                              {"azimuth", ViewValue::Azimuth},
                                                              {"elevation", ViewValue::Elevation},
                                                              {"cut", ViewValue::Cut},
                                                              {"section", ViewValue::Section}};
            // Each key present changes the one view, and an absent key leaves what is there. The
            // first refused value ends the reading, with its key and the reason in the sentence.
            for (const auto& [key, which] : keys)
                if (const std::string* value = Value(pairs, key); value && !ReadViewValue(which, *value, view))
                    return Say(Word::ExerciseBadView, language, {key, SaidBack(*value), RefusalOf(which, language)});
            auto located = LocateOnSolid(*colour, asTyped, view, language);
            if (auto* mistake = std::get_if<std::string>(&located)) return std::move(*mistake);
            set.exercises.push_back(std::get<Exercise>(std::move(located)));
            return set;
        }
        const auto d = DiagramsFrom(*in);
        // A single diagram is wanted, so "plan,side" is refused. "plan,solid" is too, because
        // DiagramsFrom has no such name.
        if (!d || d->size() != 1) return said(Word::ExerciseBadDiagram, in);
        diagram = d->front();
    }
    // The face counts here only for a grey in the side view; Locate picks the nearest face for
    // other colours.
    auto located = Locate(*colour, asTyped, diagram, faceHue, language);
    if (auto* mistake = std::get_if<std::string>(&located)) return std::move(*mistake);
    set.exercises.push_back(std::get<Exercise>(std::move(located)));
    return set;
}

// Writes only the keys this exercise's kind depends on; ExercisesAsked works out the rest again
// from them.
std::string LinkOf(const Exercise& exercise) {
    std::string link = std::string("exercise=") + KindName(exercise.kind);
    switch (exercise.kind) {
    case ExerciseKind::Locate:
        // The typed text may hold characters that have a meaning of their own in an address:
        // "#ff8000" is written "%23ff8000".
        link += "&colour=" + Escaped(exercise.typed) + "&in=" + DiagramName(exercise.diagram);
        if (exercise.diagram == ExerciseDiagram::Solid) {
            const render::SolidView& v = exercise.view;
            // Indexed by the value of render::Solid, so the order here has to follow that enum.
            static constexpr const char* kSolids[] = {"hsv", "hls", "rgb"};
            link += std::string("&solid=") + kSolids[static_cast<int>(v.solid)] + "&azimuth=" + ViewNumber(v.azimuth) +
                    "&elevation=" + ViewNumber(v.elevation);
            // Cut and section are optional: they are written only when the view has them, and an
            // absent key sets none on reading.
            if (v.cut) link += "&cut=" + ViewNumber(*v.cut);
            if (v.hueSection) link += "&section=" + ViewNumber(*v.hueSection);
        }
        // A grey's face is the one it was given; any other colour's follows from its hue.
        if (exercise.diagram == ExerciseDiagram::Side && exercise.faceHue != FaceShowing(exercise.colour, -1))
            link += std::string("&face=") + CaptionOf(exercise.faceHue);
        break;
    case ExerciseKind::Identify:
        link += "&at=" + std::to_string(exercise.x) + "," + std::to_string(exercise.y);
        // A plan exercise leaves the face out, since Identify would set it to the first one in any
        // case.
        if (exercise.diagram == ExerciseDiagram::Side) link += std::string("&face=") + CaptionOf(exercise.faceHue);
        break;
    case ExerciseKind::Convert:
        link += "&colour=" + Escaped(exercise.typed) + "&to=" + (exercise.to == ExerciseModel::Hsv ? "hsv" : "hls");
        break;
    }
    return link;
}

std::string LinkOf(const ExerciseDraw& draw) {
    std::string link = "exercises=" + std::to_string(draw.count) + "&seed=" + std::to_string(draw.seed);
    // A default draw to compare with: lists equal to its own are left out of the link. The
    // comparison minds order, and rightly, because the same elements in another order give other
    // exercises for the same seed.
    const ExerciseDraw all;
    const auto joined = [](const auto& list, const auto& name) {
        std::string text;
        for (const auto& item : list) text += (text.empty() ? "" : ",") + std::string(name(item));
        return text;
    };
    if (draw.kinds != all.kinds) link += "&kinds=" + Escaped(joined(draw.kinds, KindName));
    if (draw.diagrams != all.diagrams) link += "&in=" + Escaped(joined(draw.diagrams, DiagramName));
    return link;
}

// Puts the question without the answer: a place to find is named by its colour, a colour to find
// by its pixel. The solid is dealt with first, as the sentences after it know only the plan and
// the side view.
std::string TaskWords(const Exercise& exercise, Language language, bool onPaper) {
    const std::string typed = SaidBack(exercise.typed);
    const bool plan = exercise.diagram == ExerciseDiagram::Plan;
    switch (exercise.kind) {
    case ExerciseKind::Locate:
        if (exercise.diagram == ExerciseDiagram::Solid)
            return Say(onPaper ? Word::ExerciseLocateSolidOnPaper : Word::ExerciseLocateSolid, language,
                       {typed, SolidViewWords(exercise.view, language)});
        if (onPaper)
            return Say(plan ? Word::ExerciseLocatePlanOnPaper : Word::ExerciseLocateSideOnPaper, language,
                       {typed, CaptionOf(exercise.faceHue)});
        if (plan) return Say(Word::ExerciseLocatePlan, language, {typed});
        return Say(Word::ExerciseLocateSide, language, {typed, CaptionOf(exercise.faceHue)});
    case ExerciseKind::Identify: {
        const std::string x = std::to_string(exercise.x), y = std::to_string(exercise.y);
        if (onPaper)
            return Say(plan ? Word::ExerciseIdentifyPlanOnPaper : Word::ExerciseIdentifySideOnPaper, language,
                       {x, y, CaptionOf(exercise.faceHue)});
        if (plan) return Say(Word::ExerciseIdentifyPlan, language, {x, y});
        return Say(Word::ExerciseIdentifySide, language, {x, y, CaptionOf(exercise.faceHue)});
    }
    case ExerciseKind::Convert:
        return Say(exercise.to == ExerciseModel::Hsv ? Word::ExerciseConvertHsv : Word::ExerciseConvertHls, language, {typed});
    }
    // Comes into play only for a value outside the enum; the cases above all return.
    return {};
}

// Gives the bare answer, with no working. Conversions are computed afresh from the colour, by the
// same functions CheckNumbers compares with, so the two agree.
std::string AnswerWords(const Exercise& exercise, Language language) {
    switch (exercise.kind) {
    case ExerciseKind::Locate:
        return Say(Word::ExerciseKeyPlace, language, {std::to_string(exercise.x), std::to_string(exercise.y)});
    case ExerciseKind::Identify:
        return ColourWords(TColorOf(exercise.colour), language);
    case ExerciseKind::Convert: {
        const Rgb c = exercise.colour;
        if (exercise.to == ExerciseModel::Hsv) {
            const colour::HsvCoordinates hsv = colour::RgbToHsv(c.r, c.g, c.b);
            return "HSV: " + Coordinates(ExerciseModel::Hsv, hsv.hue, hsv.saturation, hsv.value, language);
        }
        const colour::HlsCoordinates hls = colour::RgbToHls(c.r, c.g, c.b);
        return "HLS: " + Coordinates(ExerciseModel::Hls, hls.hue, hls.lightness, hls.saturation, language);
    }
    }
    return {};
}

// Gives the working for an exercise nobody has answered. Placing takes one sentence; the other two
// kinds use the same steps that CheckColour and CheckNumbers attach to their feedback.
std::vector<std::string> AnswerSteps(const Exercise& exercise, Language language) {
    switch (exercise.kind) {
    case ExerciseKind::Locate:
        if (exercise.diagram == ExerciseDiagram::Solid)
            return {SolidFoundWords(exercise.view, exercise.colour.r, exercise.colour.g, exercise.colour.b, language)};
        if (exercise.diagram == ExerciseDiagram::Plan) return {PlanPlaceWords(PlaceInPlanView(exercise.colour, kImageHeight), language)};
        return {SidePlaceWords(PlaceInSideView(exercise.colour, exercise.faceHue), language)};
    case ExerciseKind::Identify:
        return PixelSteps(exercise.x, exercise.y, kImageHeight, exercise.faceHue, language);
    case ExerciseKind::Convert:
        // A conversion has no face of its own, so its steps are worked with the first one.
        return ColourSteps(exercise.colour, exercise.typed, kImageHeight, kFaceChoices[0].hue, language);
    }
    return {};
}

std::string ProgressWords(int number, int count, Language language) {
    return Say(Word::ExerciseProgress, language, {std::to_string(number), std::to_string(count)});
}

std::string SummaryWords(int right, int count, Language language) {
    return Say(Word::ExerciseSummary, language, {std::to_string(right), std::to_string(count)});
}

Feedback CheckPlace(const Exercise& exercise, int x, int y, Language language) {
    const int dx = x - exercise.x, dy = y - exercise.y;
    // Squares are compared in whole numbers, so a click exactly at the tolerance counts as right
    // with no rounding involved. Being 3 across and 4 down gives 25, which passes from a tolerance
    // of 5 up; the root is taken only for the words.
    const bool right = dx * dx + dy * dy <= kPlaceTolerance * kPlaceTolerance;
    const std::string distance = Decimals(std::sqrt(static_cast<double>(dx * dx + dy * dy)), 1, language);
    Feedback feedback = Judged(right,
                               Say(right ? Word::ExercisePlaceRight : Word::ExercisePlaceWrong, language,
                                   {SaidBack(exercise.typed), std::to_string(exercise.x), std::to_string(exercise.y), distance,
                                    std::to_string(x), std::to_string(y)}),
                               "(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // The exercise's place and not the one answered, and set for right answers too.
    feedback.mark = std::array<int, 2>{exercise.x, exercise.y};
    // What Find a colour says of it, in the diagram asked about.
    feedback.words += "\n";
    if (exercise.diagram == ExerciseDiagram::Solid)
        feedback.words += SolidFoundWords(exercise.view, exercise.colour.r, exercise.colour.g, exercise.colour.b, language);
    else if (exercise.diagram == ExerciseDiagram::Plan)
        feedback.words += PlanPlaceWords(PlaceInPlanView(exercise.colour, kImageHeight), language);
    else
        feedback.words += SidePlaceWords(PlaceInSideView(exercise.colour, exercise.faceHue), language);
    return feedback;
}

// Marks a colour by its worst channel. Text that is no colour returns a sentence instead of
// feedback, so it is not counted as a wrong answer.
std::variant<Feedback, std::string> CheckColour(const Exercise& exercise, std::string_view answer, Language language) {
    const std::optional<Rgb> given = ParseColour(answer);
    if (!given) return NoColourWords(language);
    // The bytes are widened to int before the subtraction, so a difference can be negative until
    // abs takes its size.
    const int differences[3] = {std::abs(given->r - exercise.colour.r), std::abs(given->g - exercise.colour.g),
                                std::abs(given->b - exercise.colour.b)};
    // The index of the largest difference, the first one on a tie. For (255, 128, 0) answered as
    // (250, 128, 5) the differences are 5, 0 and 5, and the words name R.
    const int largest = static_cast<int>(std::max_element(differences, differences + 3) - differences);
    // If the largest difference is within the tolerance, the other two are as well.
    const bool right = differences[largest] <= kChannelTolerance;
    Feedback feedback =
        Judged(right,
               Say(right ? Word::ExerciseColourRight : Word::ExerciseColourWrong, language,
                   {ColourWords(TColorOf(exercise.colour), language), ColourWords(TColorOf(*given), language),
                    std::to_string(differences[largest]), std::string(1, "RGB"[largest])}),
               std::string(Trimmed(answer)));
    feedback.mark = std::array<int, 2>{exercise.x, exercise.y};
    feedback.steps = PixelSteps(exercise.x, exercise.y, kImageHeight, exercise.faceHue, language);
    return feedback;
}

// Takes the three numbers in the model's own order and needs them all readable and in range before
// it marks. Otherwise it returns a sentence saying what is expected, and no feedback.
std::variant<Feedback, std::string> CheckNumbers(const Exercise& exercise, const std::array<std::string_view, 3>& answer,
                                                 Language language) {
    const bool hsv = exercise.to == ExerciseModel::Hsv;
    double given[3];
    for (int k = 0; k < 3; ++k) {
        std::string_view text = Trimmed(answer[static_cast<std::size_t>(k)]);
        // The degree sign is two bytes in UTF-8, hence the 2. It is accepted after the hue alone,
        // and the second trim allows a space before it, as in "30 °".
        if (k == 0 && text.size() >= 2 && text.substr(text.size() - 2) == "\u00B0") text = Trimmed(text.substr(0, text.size() - 2));
        const std::optional<double> number = DecimalNumber(text);
        const double top = k == 0 ? 360 : 1;
        // Both ends are allowed, so a hue may be given as 360. The condition is written as a
        // negated range so that a NaN would be refused too.
        if (!number || !(*number >= 0 && *number <= top))
            return std::string(Text(hsv ? Word::ExerciseNumbersHsv : Word::ExerciseNumbersHls, language));
        given[k] = *number;
    }
    double expected[3];
    bool grey;
    if (hsv) {
        const colour::HsvCoordinates c = colour::RgbToHsv(exercise.colour.r, exercise.colour.g, exercise.colour.b);
        expected[0] = c.hue, expected[1] = c.saturation, expected[2] = c.value;
        grey = c.saturation == 0;
    } else {
        const colour::HlsCoordinates c = colour::RgbToHls(exercise.colour.r, exercise.colour.g, exercise.colour.b);
        // Lightness comes before saturation, as in the answer's fields; the comparison goes by
        // position and would mark the wrong pair if these were swapped.
        expected[0] = c.hue, expected[1] = c.lightness, expected[2] = c.saturation;
        grey = c.saturation == 0;
    }
    // The hue around the circle; the tolerances' own edges count as right,
    // whatever the decimals' binary rounding.
    const double turn = std::fabs(given[0] - expected[0]);
    // A grey has no hue, so whatever was given passes. Otherwise the shorter way round counts: 359
    // against 1 is a turn of 358, and 360 - 358 leaves 2.
    const bool hueRight = grey || std::min(turn, 360 - turn) <= kHueTolerance + 1e-9;
    const bool right = hueRight && std::fabs(given[1] - expected[1]) <= kLevelTolerance + 1e-9 &&
                       std::fabs(given[2] - expected[2]) <= kLevelTolerance + 1e-9;
    const ExerciseModel model = exercise.to;
    // The answer as it was understood, with the same decimals as the expected values, so the two
    // can be compared at a glance.
    const std::string response = Coordinates(model, given[0], given[1], given[2], language);
    Feedback feedback = Judged(right,
                               Say(right ? Word::ExerciseNumbersRight : Word::ExerciseNumbersWrong, language,
                                   {SaidBack(exercise.typed), hsv ? "HSV" : "HLS",
                                    Coordinates(model, expected[0], expected[1], expected[2], language), response}),
                               response);
    // Added to right and wrong answers alike, so that a grey's hue is not taken for the mistake.
    if (grey) feedback.words += Text(Word::ExerciseGreyAnyHue, language);
    feedback.steps = ColourSteps(exercise.colour, exercise.typed, kImageHeight, kFaceChoices[0].hue, language);
    return feedback;
}

}  // namespace picture
