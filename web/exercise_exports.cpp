// The page's exercises: the set its address asks for, and each answer
// checked, by the core's own rules and words. What comes back is JSON for
// the page to show, or "!" and the sentence that says what is wrong.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "page_state.h"
#include "picture/colour_place.h"
#include "picture/exercises.h"
#include "picture/faces.h"
#include "picture/words.h"

namespace {

// The set the page shows.
std::vector<picture::Exercise>& TheSet() {
    static std::vector<picture::Exercise> set;
    return set;
}

// An object written field by field: {"key":value,...}.
class JsonObject {
public:
    JsonObject& Text(const char* key, std::string_view text) {
        Key(key);
        Quoted(text);
        return *this;
    }
    JsonObject& Number(const char* key, long long number) {
        Key(key);
        out_ += std::to_string(number);
        return *this;
    }
    JsonObject& Flag(const char* key, bool flag) {
        Key(key);
        out_ += flag ? "true" : "false";
        return *this;
    }
    JsonObject& Texts(const char* key, const std::vector<std::string>& texts) {
        Key(key);
        out_ += '[';
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (k) out_ += ',';
            Quoted(texts[k]);
        }
        out_ += ']';
        return *this;
    }
    // A value already written (an object or a list).
    JsonObject& Raw(const char* key, std::string_view json) {
        Key(key);
        out_ += json;
        return *this;
    }
    JsonObject& Point(const char* key, int x, int y) { return Raw(key, JsonObject().Number("x", x).Number("y", y).Done()); }
    std::string Done() { return out_ + '}'; }

private:
    void Key(const char* key) {
        out_ += out_.size() > 1 ? ",\"" : "\"";
        out_ += key;
        out_ += "\":";
    }
    void Quoted(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                out_ += "\\u00";
                out_ += "0123456789abcdef"[byte >> 4];
                out_ += "0123456789abcdef"[byte & 0xF];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }
    std::string out_ = "{";
};

// A finite double as JSON reads it back exactly.
std::string Decimal(double value) { return picture::Significant(value, 17, picture::Language::English); }

int FaceIndex(std::int32_t hue) {
    for (std::size_t k = 0; k < picture::kFaceChoices.size(); ++k)
        if (picture::kFaceChoices[k].hue == hue) return static_cast<int>(k);
    return 0;
}

// The page's pairs: "key\x1Fvalue", joined by "\x1E".
picture::Pairs PairsOf(std::string_view text) {
    picture::Pairs pairs;
    while (!text.empty()) {
        const std::size_t end = text.find('\x1E');
        const std::string_view pair = text.substr(0, end);
        const std::size_t unit = pair.find('\x1F');
        if (unit != std::string_view::npos) pairs.emplace_back(std::string(pair.substr(0, unit)), std::string(pair.substr(unit + 1)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pairs;
}

std::string FeedbackJson(const picture::Feedback& feedback) {
    JsonObject json;
    json.Flag("right", feedback.right).Text("words", feedback.words).Text("response", feedback.response).Texts("steps", feedback.steps);
    if (feedback.mark) json.Point("mark", (*feedback.mark)[0], (*feedback.mark)[1]);
    return json.Done();
}

const picture::Exercise* At(int index) {
    const auto& set = TheSet();
    return index >= 0 && index < static_cast<int>(set.size()) ? &set[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

extern "C" {

// The exercises the address's pairs ask for (seedIfNone where a set names
// no seed): {"link", "exercises": [{kind, diagram, face, colour, typed,
// task, link, mark?}]}, the set's link only for a set; "!" and the
// sentence on a mistake.
EMSCRIPTEN_KEEPALIVE const char* hsv_exercises(const char* pairs, std::uint32_t seedIfNone) {
    const picture::Language language = PageLanguage();
    const auto asked = picture::ExercisesAsked(PairsOf(pairs ? pairs : ""), seedIfNone, language);
    if (const auto* mistake = std::get_if<std::string>(&asked)) return Keep("!" + *mistake);
    const auto& set = std::get<picture::ExerciseSet>(asked);
    TheSet() = set.exercises;
    std::string list = "[";
    for (const picture::Exercise& e : set.exercises) {
        JsonObject json;
        json.Text("kind", e.kind == picture::ExerciseKind::Locate ? "locate" : e.kind == picture::ExerciseKind::Identify ? "identify" : "convert")
            .Text("diagram", e.diagram == picture::ExerciseDiagram::Plan ? "plan" : e.diagram == picture::ExerciseDiagram::Side ? "side" : "solid")
            .Number("face", FaceIndex(e.faceHue))
            .Text("to", e.to == picture::ExerciseModel::Hsv ? "hsv" : "hls")
            .Text("colour", picture::HexName(e.colour))
            .Text("typed", e.typed)
            .Text("task", picture::TaskWords(e, language))
            .Text("link", picture::LinkOf(e));
        // The pixel asked about is marked from the start; a place to find is not given away.
        if (e.kind == picture::ExerciseKind::Identify) json.Point("mark", e.x, e.y);
        // A solid's view as the page's solids take it: no cut 0, no section null.
        if (e.diagram == picture::ExerciseDiagram::Solid) {
            JsonObject view;
            view.Number("solid", static_cast<int>(e.view.solid)).Raw("azimuth", Decimal(e.view.azimuth)).Raw("elevation", Decimal(e.view.elevation))
                .Raw("cut", Decimal(e.view.cut.value_or(0)))
                .Raw("section", e.view.hueSection ? Decimal(*e.view.hueSection) : "null");
            json.Raw("view", view.Done());
        }
        list += (list.size() > 1 ? "," : "") + json.Done();
    }
    JsonObject json;
    json.Text("link", set.drawn ? picture::LinkOf(*set.drawn) : "");
    if (set.drawn) json.Number("seed", set.drawn->seed);
    return Keep(json.Raw("exercises", list + "]").Done());
}

// An answer to the exercise at index: a place on the picture, a colour as
// Find a colour takes it, or three numbers in the model's order.
EMSCRIPTEN_KEEPALIVE const char* hsv_exercise_place(int index, int x, int y) {
    const picture::Exercise* exercise = At(index);
    if (!exercise) return Keep("!");
    return Keep(FeedbackJson(picture::CheckPlace(*exercise, x, y, PageLanguage())));
}
EMSCRIPTEN_KEEPALIVE const char* hsv_exercise_colour(int index, const char* answer) {
    const picture::Exercise* exercise = At(index);
    if (!exercise) return Keep("!");
    const auto checked = picture::CheckColour(*exercise, answer ? answer : "", PageLanguage());
    if (const auto* mistake = std::get_if<std::string>(&checked)) return Keep("!" + *mistake);
    return Keep(FeedbackJson(std::get<picture::Feedback>(checked)));
}
EMSCRIPTEN_KEEPALIVE const char* hsv_exercise_numbers(int index, const char* first, const char* second, const char* third) {
    const picture::Exercise* exercise = At(index);
    if (!exercise) return Keep("!");
    const auto checked = picture::CheckNumbers(*exercise, {first ? first : "", second ? second : "", third ? third : ""}, PageLanguage());
    if (const auto* mistake = std::get_if<std::string>(&checked)) return Keep("!" + *mistake);
    return Keep(FeedbackJson(std::get<picture::Feedback>(checked)));
}

// "Exercise N of M" (which 0) or "R of M right." (which 1).
EMSCRIPTEN_KEEPALIVE const char* hsv_exercise_words(int which, int a, int b) {
    return Keep(which == 0 ? picture::ProgressWords(a, b, PageLanguage()) : picture::SummaryWords(a, b, PageLanguage()));
}

}  // extern "C"
